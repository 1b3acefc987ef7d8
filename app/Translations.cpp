#include "app/Translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
}

namespace Translations {

bool install(const QLocale &locale)
{
    remove();
    for (const QString &name : locale.uiLanguages()) {
        const QLocale language(name);
        // English is the program's own language: a later choice never overrides it.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        auto translator = std::make_unique<QTranslator>();
        // The .qm files are built from translations/*.ts and embedded under :/i18n.
        if (!translator->load(QStringLiteral("quelo_") + QLocale::languageToCode(language.language()),
                              QStringLiteral(":/i18n")))
            continue;
        QCoreApplication::installTranslator(translator.get());
        installed() = std::move(translator);
        return true;
    }
    return false;
}

void remove()
{
    if (installed())
        QCoreApplication::removeTranslator(installed().get());
    installed().reset();
}

}
