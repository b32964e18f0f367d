#include "Form.h"

#include "Log.h"
#include "TaskbarHint.h"
#include "Units.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
int g_loaded = 0;
bool g_quitWhenLastUnloaded = true;

void quitIfNoWindowLeft()
{
    // Asked once the current handler has returned: a handler that unloads its
    // own window and opens the next one keeps the program alive.
    QTimer::singleShot(0, qApp, [] {
        if (g_loaded == 0 && g_quitWhenLastUnloaded)
            QCoreApplication::exit(0);
    });
}
} // namespace

Form::Form(const QString &name, int widthPixels, int heightPixels)
{
    setObjectName(name);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(widthPixels, heightPixels);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    ++g_loaded;
}

Form::~Form()
{
    if (!m_unloaded) {
        m_unloaded = true;
        --g_loaded;
    }
}

void Form::loaded()
{
    qCDebug(lcWindow).noquote() << "load" << formName();
    Form_Load();
}

double Form::widthTwips() const { return width() * kTwipsPerPixel; }
double Form::heightTwips() const { return height() * kTwipsPerPixel; }

void Form::moveTwips(double left, double top)
{
    m_leftTwips = left;
    m_topTwips = top;
    placeInPixels();
}

void Form::placeInPixels() { move(twipsToPixels(m_leftTwips), twipsToPixels(m_topTwips)); }

void Form::centreOnScreen()
{
    // Computed here and moved before showing: without a window manager Qt's
    // own placement is off by some pixels.
    QScreen *screen = QGuiApplication::primaryScreen();
    // The available area: a panel at the screen's edge never covers the board.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, width(), height());
    moveTwips((area.x() + (area.width() - width()) / 2) * kTwipsPerPixel,
              (area.y() + (area.height() - height()) / 2) * kTwipsPerPixel);
}

void Form::showPlain()
{
    placeInPixels();
    show();
    activateWindow();
}

void Form::showModal()
{
    placeInPixels();
    setWindowModality(Qt::ApplicationModal);
    // exec() returns when unload() closes the window and then deletes it.
    exec();
}

void Form::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    --g_loaded;
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
    qCDebug(lcWindow).noquote() << "unload" << formName();
    QWidget *owner = parentWidget();
    close(); // deletes the window once its handlers have returned (WA_DeleteOnClose)
    // A window unloaded by a handler that then opens a modal one stays until
    // that one ends, which for the name entry is the whole game: its picture
    // and its drawing surface, screen-sized at a large scale, go now.
    m_background = QPixmap();
    if (QBackingStore *surface = backingStore())
        surface->resize(QSize(1, 1));
    if (owner)
        owner->activateWindow();
    emit unloaded();
    if (g_loaded == 0)
        quitIfNoWindowLeft();
}

void Form::lostToWindowSystem()
{
    std::fprintf(stderr, "Plimbaro: Ein Fenster des Spiels wurde von außen zerstört; das Spiel endet.\n");
    std::fflush(stderr);
    // Every modal loop returns and the program ends with the status; a
    // window unloaded on the way must not turn it into a normal end.
    g_quitWhenLastUnloaded = false;
    QCoreApplication::exit(EXIT_FAILURE);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Only the game closes its windows: a stray close request from the
    // desktop must not throw a child's game away.
    if (m_unloaded)
        event->accept();
    else
        event->ignore();
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepOutOfTaskbar(this);
}

void Form::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // Moved by the window system (a window manager's Alt+drag, say): the
    // place in twips follows, so windows placed from this one land right.
    if (pos() != QPoint(twipsToPixels(m_leftTwips), twipsToPixels(m_topTwips))) {
        m_leftTwips = x() * kTwipsPerPixel;
        m_topTwips = y() * kTwipsPerPixel;
    }
}

void Form::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    update();
}

void Form::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_background.isNull()) {
        // Unscaled from the top-left corner; what lies beyond the window is cut off.
        // Smoothly, where the screen's scale is not the picture's.
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, m_background);
    }
}

int Form::loadedCount() { return g_loaded; }

void Form::setQuitWhenLastUnloaded(bool quit) { g_quitWhenLastUnloaded = quit; }

} // namespace platform
