#include "RoadDriver.h"

#include "ScreenCompare.h"
#include "X11Desktop.h"

#include <QDir>
#include <QTest>

namespace {
// Below this share of differing pixels the two screens show the same thing. Both draw with the same
// fonts and the same OpenGL, so a settled screen matches almost exactly; the margin is for a text
// cursor that blinks in another phase.
constexpr double sameScreen = 0.01;
}

RoadDriver::RoadDriver(QueloProcess &program, LayoutTwin &twin, QString artifactDir)
    : m_program(program)
    , m_twin(twin)
    , m_artifactDir(std::move(artifactDir))
{
    QDir().mkpath(m_artifactDir);
    m_shots = int(QDir(m_artifactDir).entryList({QStringLiteral("*.png")}).size());
}

bool RoadDriver::fail(const QString &problem)
{
    if (m_program.isRunning())
        keep(QStringLiteral("failed"));
    m_problem = problem + QStringLiteral("\nprogram output:\n") + QString::fromLocal8Bit(m_program.output());
    return false;
}

void RoadDriver::keepImage(const QString &step, const QImage &image)
{
    const QString name = QStringLiteral("%1-%2.png").arg(++m_shots, 2, 10, QLatin1Char('0')).arg(step);
    image.save(m_artifactDir + QLatin1Char('/') + name);
}

void RoadDriver::keep(const QString &step)
{
    keepImage(step, m_program.grabWindow());
}

bool RoadDriver::showsSame(const QString &objectName, int timeoutMs)
{
    return !matchingArea(objectName, timeoutMs).isEmpty();
}

QRectF RoadDriver::matchingArea(const QString &objectName, int timeoutMs)
{
    const QRectF area = m_twin.settledArea(objectName, timeoutMs);
    if (area.isEmpty()) {
        fail(QStringLiteral("the twin never showed ") + objectName);
        return {};
    }
    const QRect inWindow = area.toAlignedRect().intersected(QRect(QPoint(0, 0), m_program.frame().size()));
    double share = 1.0;
    QImage real;
    QImage twin;
    const bool same = QTest::qWaitFor([&] {
        twin = m_twin.ui().window()->grabWindow().copy(inWindow);
        real = X11Desktop::grab(m_program.toScreen(QRectF(inWindow)));
        share = differingShare(real, twin);
        return share < sameScreen || !m_program.isRunning();
    }, timeoutMs);
    if (same && m_program.isRunning())
        return area;
    keepImage(objectName + QStringLiteral("-real"), real);
    keepImage(objectName + QStringLiteral("-twin"), twin);
    fail(QStringLiteral("the program does not show %1 as the twin does (%2 % of the pixels differ)")
             .arg(objectName).arg(share * 100, 0, 'f', 1));
    return {};
}

bool RoadDriver::press(const QString &objectName, const QString &step)
{
    const QRectF area = matchingArea(objectName, stepTimeoutMs);
    if (area.isEmpty())
        return false;
    keep(step);
    const QPointF centre = area.center();
    X11Desktop::click(m_program.toScreen(centre));
    m_twin.ui().clickAt(centre);
    return true;
}

void RoadDriver::focusProgram()
{
    X11Desktop::focus(m_program.window());
}

void RoadDriver::focusTwin()
{
    m_twin.ui().window()->requestActivate();
    (void)QTest::qWaitForWindowActive(m_twin.ui().window());
}

bool RoadDriver::typeInto(const QString &objectName, const QString &text, const QString &step)
{
    focusProgram();
    if (!press(objectName, step))
        return false;
    X11Desktop::type(text);
    focusTwin();
    m_twin.ui().type(text);
    focusProgram();
    return true;
}

void RoadDriver::pressKey(const QString &xKeyName, Qt::Key twinKey)
{
    focusProgram();
    X11Desktop::key(xKeyName);
    focusTwin();
    m_twin.ui().key(twinKey);
    focusProgram();
}

bool RoadDriver::chooseFile(const QString &buttonName, const QString &path, const QString &step)
{
    m_twin.fileDialogs().answers << FakeFileDialogs::Prepared{path, {}};
    if (!press(buttonName, step))
        return false;
    X11Desktop::WindowId dialog = 0;
    if (!QTest::qWaitFor([&] {
            const auto windows = m_program.otherWindows();
            dialog = windows.isEmpty() ? 0 : windows.first();
            return dialog != 0;
        }, 15000))
        return fail(QStringLiteral("no file dialog opened for ") + buttonName);
    X11Desktop::focus(dialog);
    X11Desktop::type(path);
    keepImage(step + QStringLiteral("-dialog"), X11Desktop::grab(X11Desktop::geometry(dialog)));
    // Return takes the typed path. When the name field's completion list is open, the first Return
    // only closes the list; then a second one is needed.
    for (int attempt = 0; attempt < 2 && !m_program.otherWindows().isEmpty(); ++attempt) {
        X11Desktop::focus(dialog);
        X11Desktop::key(QStringLiteral("Return"));
        (void)QTest::qWaitFor([this] { return m_program.otherWindows().isEmpty(); }, 5000);
    }
    if (!m_program.otherWindows().isEmpty())
        return fail(QStringLiteral("the file dialog did not take ") + path);
    focusProgram();
    return true;
}
