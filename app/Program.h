#pragma once

#include <QString>
#include <memory>

class Library;
class MissingCovers;

// The program's lasting objects, made in one place and in order: the store, the owners of its
// data, then what works on them. The program, the tests, the screenshot tool and the benchmarks
// each make one the same way. QML is given the owners as singletons made by the engine; C++ is
// handed them.
class Program
{
public:
    // Opens the store in the folder; the library is read on a worker meanwhile, so the
    // application and the window's QML can be made before completeStart() takes it.
    explicit Program(const QString &storeFolder);
    ~Program();  // closes the store (see closeStore)

    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Takes the library read, then counts a game's run that an earlier start could not finish.
    void completeStart();
    // Every pending write reaches the disk and the store closes. Nothing is saved after it.
    void closeStore();
    // Closes the store and opens the one in the folder, its library read, as a new start of the
    // program would (a run left unfinished is not settled: see PlayRecorder).
    void reopen(const QString &storeFolder);

    Library &library() { return *m_library; }
    MissingCovers &missingCovers() { return *m_missingCovers; }

private:
    void openStore(const QString &storeFolder);

    std::unique_ptr<Library> m_library;
    std::unique_ptr<MissingCovers> m_missingCovers;
};
