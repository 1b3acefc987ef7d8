#include "app/Program.h"

#include "details/MissingCovers.h"
#include "library/PlayRecorder.h"
#include "model/DataService.h"
#include "model/Library.h"

Program::Program(const QString &storeFolder)
    : m_library(std::make_unique<Library>()),
      m_missingCovers(std::make_unique<MissingCovers>(*m_library))
{
    Library::setAssembled(m_library.get());
    MissingCovers::setAssembled(m_missingCovers.get());
    openStore(storeFolder);
}

Program::~Program()
{
    closeStore();
    MissingCovers::setAssembled(nullptr);
    Library::setAssembled(nullptr);
}

void Program::openStore(const QString &storeFolder)
{
    m_library->beginLoad(storeFolder);  // while the store opens and reads the other lists
    DataService::init(storeFolder);
}

void Program::completeStart()
{
    m_library->completeLoad();
    PlayRecorder::settleInterruptedRun(*m_library);
}

void Program::closeStore()
{
    if (!DataService::isOpen())
        return;
    m_library->completeLoad();
    m_library->saveWaiting();
    DataService::shutdown();
}

void Program::reopen(const QString &storeFolder)
{
    closeStore();
    openStore(storeFolder);
    m_library->completeLoad();
}
