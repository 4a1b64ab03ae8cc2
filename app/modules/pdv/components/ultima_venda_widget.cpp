#include "app/modules/pdv/components/ultima_venda_widget.h"

#include <QEasingCurve>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/snackbar/snack_bar_open_file.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kLadoIconeSucesso = 40;

// The success card's check, drawn at the scale its pulse gives it.
class IconeSucessoPulsante : public QWidget {
public:
    explicit IconeSucessoPulsante(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Icone sucesso venda"));
        // Room for the largest beat, so the pulse never moves the text under it.
        setFixedHeight(static_cast<int>(kLadoIconeSucesso * 1.3) + 2);
    }
    void setEscala(double escala) {
        escala_ = escala;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const int lado = static_cast<int>(kLadoIconeSucesso * escala_);
        const QRect area(width() / 2 - lado / 2, height() / 2 - lado / 2, lado, lado);
        p.drawPixmap(area, AppIcons::checkCircle(static_cast<int>(kLadoIconeSucesso * 1.3), AppTheme::success()));
    }

private:
    double escala_ = 1;
};

QLabel* linhaUltimaVenda(QVBoxLayout* coluna, const QString& rotulo, QLabel** rotuloCriado = nullptr) {
    auto* linha = new QWidget;
    auto* row = new QHBoxLayout(linha);
    row->setContentsMargins(0, 0, 0, 0);
    auto* r = new QLabel(rotulo, linha);
    r->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* v = new QLabel(linha);
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    r->setStyleSheet(QStringLiteral("font-size: 15px;"));
    row->addWidget(r, 1);
    row->addWidget(v);
    coluna->addWidget(linha);
    if (rotuloCriado) *rotuloCriado = r;
    return v;
}

}  // namespace

UltimaVendaWidget::UltimaVendaWidget(PdvController* controller, bool elevado, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("UltimaVendaWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 4, 8, 4);
    coluna->setSpacing(0);

    sucesso_ = new QFrame(this);
    sucesso_->setObjectName(QStringLiteral("Card sucesso venda"));
    sucesso_->setStyleSheet(QStringLiteral("QFrame[objectName=\"Card sucesso venda\"] { background: #e9f6ee; border-top-left-radius: 10px;"
                                           " border-top-right-radius: 10px; }"));
    auto* sucessoLayout = new QVBoxLayout(sucesso_);
    auto* icone = new IconeSucessoPulsante(sucesso_);
    sucessoLayout->addWidget(icone);
    auto* texto = new QLabel(QStringLiteral("Negociação realizada com sucesso."), sucesso_);
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    texto->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
    texto->setMaximumHeight(texto->fontMetrics().lineSpacing() * 2 + 4);
    sucessoLayout->addWidget(texto);
    pendencia_ = new QLabel(sucesso_);
    pendencia_->setObjectName(QStringLiteral("Pendencia ultima venda"));
    pendencia_->setWordWrap(true);
    pendencia_->setStyleSheet(QStringLiteral("background: #eeeeee; color: #616161; border-radius: 6px; padding: 6px;"));
    sucessoLayout->addWidget(pendencia_);
    sucesso_->hide();
    coluna->addWidget(sucesso_);

    auto* principal = new QFrame(this);
    principal->setObjectName(QStringLiteral("Card ultima venda"));
    principal->setStyleSheet(QStringLiteral("QFrame[objectName=\"Card ultima venda\"] { background: white; border-radius: 10px; }"));
    if (elevado) {
        auto* sombra = new QGraphicsDropShadowEffect(principal);
        sombra->setBlurRadius(12);
        sombra->setOffset(0, 4);
        sombra->setColor(QColor(0, 0, 0, 60));
        principal->setGraphicsEffect(sombra);
    }
    auto* linha = new QHBoxLayout(principal);
    linha->setContentsMargins(12, 8, 8, 8);
    auto* valores = new QVBoxLayout;
    total_ = linhaUltimaVenda(valores, QStringLiteral("Total"));
    pago_ = linhaUltimaVenda(valores, QStringLiteral("Pago"));
    troco_ = linhaUltimaVenda(valores, QStringLiteral("Troco/Saída"), &trocoRotulo_);
    total_->setObjectName(QStringLiteral("Ultima venda total"));
    troco_->setObjectName(QStringLiteral("Ultima venda troco"));
    linha->addLayout(valores, 85);
    auto* botoes = new QVBoxLayout;
    for (const auto& [icon, dica] : {std::pair{AppIcons::printer(22, AppTheme::muted()), QStringLiteral("Imprimir")},
                                     std::pair{AppIcons::share(22, AppTheme::muted()), QStringLiteral("Compartilhar")}}) {
        QToolButton* b = AppBarWidget::iconButton(icon, dica, QStringLiteral("Btn ") + dica.toLower(), principal);
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(controller_);
        botoes->addWidget(b);
        if (!controller_) continue;
        if (dica == QStringLiteral("Imprimir")) {
            connect(b, &QToolButton::clicked, this, [this] {
                QPointer<PdvController> controller(controller_);
                AcaoPdv::executar(this, [controller]() -> QCoro::Task<> {
                    if (!controller) co_return;
                    QCoro::Task<> reimpressao = controller->reimprimir();
                    co_await std::move(reimpressao);
                });
            });
        } else {
            connect(b, &QToolButton::clicked, this, &UltimaVendaWidget::compartilhar);
        }
    }
    linha->addLayout(botoes, 15);
    coluna->addWidget(principal);

    exibicao_.setSingleShot(true);
    exibicao_.setInterval(kExibicaoMs);
    saida_.setSingleShot(true);
    saida_.setInterval(kSaidaMs);
    connect(&exibicao_, &AppTimer::timeout, this, [this] {
        if (!animando_) return;
        deslizar(false);
        saida_.start();
    });
    connect(&saida_, &AppTimer::timeout, this, [this] { setAnimando(false); });

    // The success card comes out from behind the card and goes back the same way.
    deslize_ = new QVariantAnimation(this);
    deslize_->setDuration(kSaidaMs);
    deslize_->setEasingCurve(QEasingCurve::OutCubic);
    connect(deslize_, &QVariantAnimation::valueChanged, this, [this](const QVariant& valor) {
        abertura_ = valor.toDouble();
        sucesso_->setMaximumHeight(static_cast<int>(sucesso_->sizeHint().height() * abertura_));
    });
    // The check beats between 0,65 and 1,3 of its size, forth and back every second.
    pulso_ = new QVariantAnimation(this);
    pulso_->setDuration(1000);
    pulso_->setStartValue(0.65);
    pulso_->setEndValue(1.3);
    pulso_->setEasingCurve(QEasingCurve::OutElastic);
    connect(pulso_, &QVariantAnimation::valueChanged, icone,
            [icone](const QVariant& valor) { icone->setEscala(valor.toDouble()); });
    connect(pulso_, &QVariantAnimation::finished, this, [this] {
        if (!animando_) return;
        pulso_->setDirection(pulso_->direction() == QAbstractAnimation::Forward ? QAbstractAnimation::Backward
                                                                                : QAbstractAnimation::Forward);
        pulso_->start();
    });
    if (controller_) connect(controller_, &ObservableStore::changed, this, &UltimaVendaWidget::refresh);
    refresh();
}

void UltimaVendaWidget::refresh() {
    if (!controller_) return;
    const auto& venda = controller_->ultimaVendaStore().venda();
    const double troco = venda ? venda->valorTroco() : 0;
    total_->setText(DoubleExtension::money(venda ? venda->valorTotal() : 0));
    pago_->setText(DoubleExtension::money(venda ? venda->valorPago() : 0));
    troco_->setText(DoubleExtension::money(troco));
    const QString cor = troco > 0 ? QStringLiteral("color: %1;").arg(AppTheme::error().name()) : QString();
    troco_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;") + cor);
    trocoRotulo_->setStyleSheet(QStringLiteral("font-size: 15px;") + cor);
    troco_->setProperty("vermelho", troco > 0);
    const UltimaVendaStore& store = controller_->ultimaVendaStore();
    pendencia_->setText(store.mensagemFinalizadaComPendencia());
    pendencia_->setVisible(store.finalizadaComPendencia());
    // A sale finished while the card already shows enters again.
    if (isVisible() && store.animation()) entrar();
}

void UltimaVendaWidget::entrar() {
    if (!controller_) return;
    UltimaVendaStore& store = controller_->ultimaVendaStore();
    if (store.animation() && !controller_->venda()->isDelivery()) {
        setAnimando(true);
        exibicao_.start();
    }
    store.setAnimation(false);
}

void UltimaVendaWidget::setAnimando(bool animando) {
    animando_ = animando;
    sucesso_->setVisible(animando);
    if (animando) {
        deslizar(true);
        pulso_->setDirection(QAbstractAnimation::Forward);
        pulso_->start();
    } else {
        deslize_->stop();
        pulso_->stop();
        abertura_ = 0;
    }
}

void UltimaVendaWidget::deslizar(bool entrando) {
    deslize_->stop();
    deslize_->setStartValue(abertura_);
    deslize_->setEndValue(entrando ? 1.0 : 0.0);
    if (entrando && abertura_ == 0) sucesso_->setMaximumHeight(0);
    deslize_->start();
}

void UltimaVendaWidget::compartilhar() {
    QPointer<UltimaVendaWidget> self(this);
    QPointer<PdvController> controller(controller_);
    AcaoPdv::executar(this, [self, controller]() -> QCoro::Task<> {
        if (!controller) co_return;
        // The page's loading overlay shows from the start to the end, a failure included.
        controller->ultimaVendaStore().setLoader(true);
        std::optional<SharePluginResponse> resposta;
        std::exception_ptr falha;
        try {
            const std::shared_ptr<VendaStore>& ultima = controller->ultimaVendaStore().venda();
            // A sale with its fiscal document shares the document; any other its receipts.
            QCoro::Task<std::optional<SharePluginResponse>> compartilhamento =
                !ultima || ultima->idNotaFiscal().isEmpty() ? controller->compartilharVendaNaoFiscal()
                                                            : controller->compartilharNFCe();
            resposta = co_await std::move(compartilhamento);
        } catch (...) {
            falha = std::current_exception();
        }
        if (controller) controller->ultimaVendaStore().setLoader(false);
        if (falha) std::rethrow_exception(falha);
        if (self && resposta && resposta->mode == EnumSharingMode::SO && !resposta->text.isEmpty())
            SnackBarOpenFile::show(self, resposta->text);
    });
}

void UltimaVendaWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    entrar();
}

void UltimaVendaWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A card that left the screen changes nothing when its timers would have fired.
    exibicao_.stop();
    saida_.stop();
    setAnimando(false);
}
