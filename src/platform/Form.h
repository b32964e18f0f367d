#pragma once
// A window of the game: borderless, fixed in size, created afresh every time
// it is opened and destroyed when it is unloaded. The program ends when its
// last window has been unloaded.
#include <QDialog>
#include <QPixmap>

namespace platform {

class Form : public QDialog {
    Q_OBJECT
public:
    // `name` is the window's name in the log ("frmOberflaeche").
    Form(const QString &name, int widthPixels, int heightPixels);
    ~Form() override;

    // Creates a window and runs its load handler, before it is shown.
    template <class F, class... Args>
    static F *load(Args &&...args)
    {
        auto *form = new F(std::forward<Args>(args)...);
        try {
            form->loaded();
        } catch (...) {
            delete form; // a window whose load failed was never there
            throw;
        }
        return form;
    }

    QString formName() const { return objectName(); }

    // Geometry of the window in twips, kept exactly as set.
    double leftTwips() const { return m_leftTwips; }
    double topTwips() const { return m_topTwips; }
    double widthTwips() const;
    double heightTwips() const;
    void moveTwips(double left, double top);
    void centreOnScreen();

    // Plain show returns at once; a modal show returns once the window has been
    // unloaded, and until then no other window takes input. Modal shows nest.
    void showPlain();
    void showModal();
    // Closes the window and destroys it, its timers with it. Safe to call from
    // the window's own handlers: the object goes once they have returned.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    // The window system has destroyed the native window while the game still
    // had it loaded. A game window cannot go on without it: the game ends
    // with a non-zero exit status. A window that can go as a click would
    // make it go says so here instead.
    virtual void lostToWindowSystem();

    void setBackgroundPicture(const QPixmap &picture);
    QPixmap backgroundPicture() const { return m_background; }
    void setBackgroundColour(const QColor &colour);

    // How many windows are loaded and not yet unloaded.
    static int loadedCount();
    // Whether the program quits once the last window is unloaded (tests that
    // drive windows without an event loop of their own switch it off).
    static void setQuitWhenLastUnloaded(bool quit);

signals:
    void unloaded();

protected:
    // The window's load handler: fills the window before it is first shown.
    virtual void Form_Load() {}
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // Escape does not close a game window; keys belong to the handlers.
    void reject() override {}

private:
    void loaded();
    void placeInPixels();

    QPixmap m_background;
    double m_leftTwips = 0;
    double m_topTwips = 0;
    bool m_unloaded = false;
};

} // namespace platform
