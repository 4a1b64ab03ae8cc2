#include "app/app_widget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>

#include "app/app_autoatendimento_kiosk.h"
#include "app/app_controller.h"
#include "app/app_module.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog_controller.h"
#include "app/modules/pdv/pages/pdv_page.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/roda_sem_foco_filter.h"
#include "app/shared/plugins/fullscreen_plugin.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/shortcut_manager_custom.h"
#include "app/shared/sqflite/abertura_banco_dados.h"
#include "app/shared/utils/autoatendimento_utils.h"
#include "app/shared/utils/logger.h"

BannerWidget::BannerWidget(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("BannerWidget"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
    setGeometry(window->rect());
    raise();
}

namespace app_widget {
// The banner the dialog routes take their ribbons from; a newer one takes over.
BannerWidget* bannerOverDialogs = nullptr;
}  // namespace app_widget

BannerWidget::~BannerWidget() {
    if (app_widget::bannerOverDialogs != this) return;
    app_widget::bannerOverDialogs = nullptr;
    Navigator::instance().setDialogWatcher({});
}

void BannerWidget::followDialogs() {
    app_widget::bannerOverDialogs = this;
    Navigator::instance().setDialogWatcher([this](DialogRoute* route) {
        // A route alone on the desktop is only as large as its card: no window corner there.
        if (!route->hostWindow()) return;
        overDialogs_.removeIf([](const QPointer<BannerWidget>& banner) { return banner.isNull(); });
        auto* banner = new BannerWidget(route);
        banner->setBottomRight(bottomRight_);
        banner->setBottomLeft(bottomLeft_, bottomLeftColor_);
        overDialogs_.append(banner);
    });
}

void BannerWidget::setBottomRight(const QString& text) {
    bottomRight_ = text;
    update();
    for (const QPointer<BannerWidget>& banner : overDialogs_)
        if (banner) banner->setBottomRight(text);
}

void BannerWidget::setBottomLeft(const QString& text, const QColor& color) {
    bottomLeft_ = text;
    bottomLeftColor_ = color;
    update();
    for (const QPointer<BannerWidget>& banner : overDialogs_)
        if (banner) banner->setBottomLeft(text, color);
}

bool BannerWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return false;
}

void BannerWidget::paintEvent(QPaintEvent* event) {
    // The banner lies over the whole window, so every repaint beneath reaches it: only one that
    // touches a corner has a band to draw.
    const bool right = !bottomRight_.isEmpty() && event->region().intersects(ribbonArea(true).boundingRect().toAlignedRect());
    const bool left = !bottomLeft_.isEmpty() && event->region().intersects(ribbonArea(false).boundingRect().toAlignedRect());
    if (!right && !left) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (right) paintRibbon(painter, bottomRight_, defaultColor(), true);
    if (left) paintRibbon(painter, bottomLeft_, bottomLeftColor_, false);
}

// A band as high as its text's line (about 10 px, line height 1) across the corner at 45
// degrees, its centre 26 px in from both edges: wide enough for the text and no wider, so it
// keeps to the corner.
QTransform BannerWidget::ribbonPlacement(bool right) const {
    const qreal inset = 26;
    QTransform placement;
    placement.translate(right ? width() - inset : inset, height() - inset);
    placement.rotate(right ? -45 : 45);
    return placement;
}

QPolygonF BannerWidget::ribbonArea(bool right) const { return ribbonPlacement(right).map(QPolygonF(ribbonBand())); }

namespace app_widget {
// What the operator presses or types into: the band never lies over one of these.
bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// Adds what shows of the controls inside `parent` that the band crosses, in the window's
// coordinates; `origin` is where `parent` lies in the window and `shown` the part of it its
// ancestors let show. What shows of a control is its rectangle cut by its ancestors, so a field
// half scrolled out of its form leaves the band whole over what covers the rest, and a text
// area's page counts as the area's own. Only shown widgets that reach the band are walked
// into: the pages hidden in the window's stack and the rest of the window cost nothing on a
// repaint of the corner.
void addControlsUnder(const QWidget& parent, QPoint origin, const QRect& shown, const QPolygonF& band,
                      QRegion& controls) {
    // A pixel around the band for its smoothed edge.
    const QRect reach = band.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    for (QObject* child : parent.children()) {
        if (!child->isWidgetType()) continue;
        const auto* widget = static_cast<const QWidget*>(child);
        if (widget->isWindow() || !widget->isVisible()) continue;
        const QRect area(origin + widget->pos(), widget->size());
        const QRect visible = area & shown;
        if (!visible.intersects(reach)) continue;
        if (!isControl(widget))
            addControlsUnder(*widget, area.topLeft(), visible, band, controls);
        else if (band.intersects(QPolygonF(QRectF(visible.adjusted(-1, -1, 1, 1)))))
            controls += visible;
    }
}
}  // namespace app_widget

QRegion BannerWidget::controlsUnder(bool right) const {
    QRegion controls;
    if (const QWidget* window = parentWidget())
        app_widget::addControlsUnder(*window, QPoint(0, 0), window->rect(), ribbonArea(right), controls);
    return controls;
}

void BannerWidget::paintRibbon(QPainter& painter, const QString& text, const QColor& color, bool right) {
    painter.save();
    // The band passes behind the buttons and fields at the corner (a bar's last action reaches
    // it at every size, a form's field when scrolled to the window's edge): what the cashier
    // presses or types into stays whole.
    if (const QRegion controls = controlsUnder(right); !controls.isEmpty())
        painter.setClipRegion(QRegion(rect()) - controls);
    painter.setTransform(ribbonPlacement(right), true);
    painter.fillRect(ribbonBand(), color);
    painter.setFont(AppTheme::current().font(10, QFont::Black));
    painter.setPen(Qt::white);
    painter.drawText(ribbonBand(), Qt::AlignCenter, text);
    painter.restore();
}

namespace app_widget {

// Closing with the register open leaves the shift uncounted, and closing the counter with a sale
// changed loses the sale: the operator confirms first. None while nothing would be lost.
std::optional<QString> perguntaAoFechar(const MainWindow& window) {
    // The database is not to be read before the start-up's open ends (a read would wait for it
    // on the interface thread). Closed during an update, the application ends once the update has.
    const auto abertura = Modular::get<AberturaBancoDados>();
    if (!abertura->concluida()) {
        if (!abertura->atualizando()) return std::nullopt;
        return QStringLiteral("O banco de dados está sendo atualizado. Deseja realmente fechar o sistema?");
    }
    // A start that could not open the database has no sale or register to lose, and reading the
    // register would try the failed open again, an update among it, on the interface thread.
    if (!abertura->aberta()) return std::nullopt;
    for (const PdvPage* pdv : window.findChildren<PdvPage*>()) {
        if (pdv->controller() && pdv->controller()->venda() && pdv->controller()->venda()->alterada())
            return QStringLiteral("Há uma venda em andamento. Deseja realmente fechar o sistema?");
    }
    try {
        if (Modular::get<IFechamentoCaixaService>()->temCaixaAberto(BaseCentralizadaState::idDispositivo()))
            return QStringLiteral("O caixa está aberto. Deseja realmente fechar o sistema?");
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
    return std::nullopt;
}

}  // namespace app_widget

AppWidget::AppWidget() {
    // The root module first: its start builds AppController, which the window reads.
    Modular::instance().start(std::make_shared<AppModule>());
    window_ = new MainWindow;
    banner_ = new BannerWidget(window_);
    banner_->followDialogs();

    AppController& app = AppController::instance();
    connect(&app, &AppController::customizacaoAppChanged, this, &AppWidget::applyTheme);
    connect(&app, &AppController::nfeConfigDtoChanged, this, &AppWidget::updateBanners);
    connect(&app, &AppController::customizacaoAppChanged, this, &AppWidget::updateBanners);
    // The company's customer-portal ids come from the maker's API once the company is known:
    // at the start, and when it is first registered or changed in this run.
    connect(&app, &AppController::dadosEmpresaChanged, &app, &AppController::carregarContaPortal);
    applyTheme();
    updateBanners();
    qApp->installEventFilter(new RodaSemFocoFilter(this));

    // Restricted actions ask a supervisor through the authorisation dialog from now on.
    SolicitarPermissaoAdminDialog::setHandler([](const SolicitacaoPermissaoAdmin& solicitacao) {
        return SolicitarPermissaoAdminDialog::abrir(Modular::get<SolicitarPermissaoAdminDialogController>(), solicitacao);
    });
    AutoatendimentoUtils::setKiosk(std::make_shared<AppAutoatendimentoKiosk>(app));

    window_->setCloseQuestion([window = window_.data()] { return app_widget::perguntaAoFechar(*window); });

    app.loadAppVersion();
    app.load();
    app.carregarNovidadesVersao();
    Modular::instance().navigate(QStringLiteral("/"));
}

AppWidget::~AppWidget() {
    AutoatendimentoUtils::setKiosk(nullptr);
    SolicitarPermissaoAdminDialog::setHandler({});
    delete shortcuts_;
    shortcuts_ = nullptr;
    if (window_) delete window_;
    Modular::instance().stop();
}

void AppWidget::show() {
    // Counters come in every size (1024x768, portrait screens, wide monitors): the window takes
    // the whole screen it opens on, never more, and keeps its minimum size. A bare kiosk X
    // session has no window manager to maximise it, so it is also given the screen's size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window_->setGeometry(QRect(available.topLeft(), available.size().expandedTo(window_->minimumSize())));
    }
    window_->showMaximized();
    // The window handle exists once shown; the keys watch it.
    delete shortcuts_;
    shortcuts_ = new ShortcutManagerCustom(window_->windowHandle(), &Navigator::instance(),
                                           &FullscreenPlugin::instance(), this);
}

void AppWidget::applyTheme() {
    const CustomizacaoApp& c = AppController::instance().customizacaoApp();
    const AppTheme theme(AppTheme::Colors{c.primaryColor, c.secondaryColor, c.fontColor,
                                          c.fontInPrimaryColor, c.fontInSecondaryColor},
                         c.appName);
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        theme.apply(*application);
    }
    if (window_) window_->setWindowTitle(c.appName);
}

void AppWidget::updateBanners() {
    const AppController& app = AppController::instance();
    banner_->setBottomRight(app.modoHomologacao() ? QStringLiteral("NFC-e HOM") : QString());
    banner_->setBottomLeft(app.modoOffline() ? QStringLiteral("OFFLINE") : QString(),
                           app.customizacaoApp().secondaryColor);
}
