#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>

#include "app/shared/components/main_window/main_window.h"
#include <QString>
#include <QWidget>

class MainWindow;
class ShortcutManagerCustom;

// Up to two corner ribbons drawn over the window's pages: bottom right and bottom left, each
// only while its text is set. Lets every click through.
class BannerWidget : public QWidget {
    Q_OBJECT
public:
    static QColor defaultColor() { return QColor(183, 28, 28, 160); }

    explicit BannerWidget(QWidget* window);
    ~BannerWidget() override;

    // Lays the same ribbons over every dialog route that opens while this banner lives and no
    // newer banner follows them: such a route is a window of its own over this one, and one
    // that covers it whole (a page opened from a dialog) would hide the ribbons with everything
    // else.
    void followDialogs();

    void setBottomRight(const QString& text);
    void setBottomLeft(const QString& text, const QColor& color);
    const QString& bottomRight() const { return bottomRight_; }
    const QString& bottomLeft() const { return bottomLeft_; }
    // Where a ribbon lies: the band across the bottom-right corner (right) or the bottom-left
    // one, in the banner's own coordinates, which are its window's.
    QPolygonF ribbonArea(bool right) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The band in its own frame, centred on the point the placement puts in the corner.
    static QRectF ribbonBand() { return QRectF(-40, -6, 80, 12); }
    QTransform ribbonPlacement(bool right) const;
    // What shows of the buttons and fields the band crosses, in the banner's coordinates (which
    // are its window's).
    QRegion controlsUnder(bool right) const;
    void paintRibbon(QPainter& painter, const QString& text, const QColor& color, bool right);

    QString bottomRight_;
    QString bottomLeft_;
    QColor bottomLeftColor_;
    // The ribbons laid over the open dialog routes, each going with its route.
    QList<QPointer<BannerWidget>> overDialogs_;
};

// The root view: the application's window with its page stack, the status ribbons, the
// application-wide keys and the theme of the shop's customisation. Starts the root module,
// opens the first route "/" and the application-wide load.
class AppWidget : public QObject {
    Q_OBJECT
public:
    // The background of every screen, app bar and bottom bar.
    static QColor backgroundColor() { return QColor(0xF0, 0xF1, 0xF5); }

    AppWidget();
    ~AppWidget() override;

    MainWindow* window() const { return window_; }
    BannerWidget* banner() const { return banner_; }
    void show();

private:
    void applyTheme();
    void updateBanners();

    QPointer<MainWindow> window_;
    BannerWidget* banner_ = nullptr;
    ShortcutManagerCustom* shortcuts_ = nullptr;
};
