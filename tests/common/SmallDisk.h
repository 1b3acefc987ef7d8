#pragma once

#include "platform/FileNameBytes.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QThreadPool>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

// A file system of a fixed size, made by the test: a tmpfs mounted on a folder in the test
// process's own mount namespace (TestEnvironment makes one when the tests run as root, as CI does),
// so nothing of it is seen outside. It can be filled to the last byte, made read-only and writable
// again; it goes with the object.
class SmallDisk
{
public:
    static bool available() { return TestEnvironment::hasOwnMountNamespace(); }

    SmallDisk(const QString &folder, qint64 bytes) : m_folder(FileNameBytes::toBytes(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        m_mounted = ::mount("quelo-test", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }

    // A filler file takes every byte left.
    bool fill()
    {
        const int fd = ::open((m_folder + "/filler").constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void makeRoom() { ::unlink((m_folder + "/filler").constData()); }

    bool setReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount(nullptr, m_folder.constData(), nullptr, flags, nullptr) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// While it lives, the calling thread (and the threads it starts) is held to file permissions as any
// user is: root's overrides (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) are off in its effective set.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        m_ok = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = m_ok && ::syscall(SYS_capset, &m_header, lowered) == 0;
        // A thread inherits the overrides of the thread that makes it: the pool's idle threads are
        // let go, so that work started from here runs on a thread made without them.
        QThreadPool::globalInstance()->waitForDone();
    }
    ~WithoutPermissionOverride()
    {
        QThreadPool::globalInstance()->waitForDone();  // and the ones made meanwhile go with it
        if (m_ok)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride &) = delete;
    WithoutPermissionOverride &operator=(const WithoutPermissionOverride &) = delete;

    bool active() const { return m_ok; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};
