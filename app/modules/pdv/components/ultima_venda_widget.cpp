#include "app/modules/pdv/components/ultima_venda_widget.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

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
    auto* icone = new QLabel(sucesso_);
    icone->setPixmap(AppIcons::checkCircle(40, AppTheme::success()));
    icone->setAlignment(Qt::AlignCenter);
    sucessoLayout->addWidget(icone);
    auto* texto = new QLabel(QStringLiteral("Negociação realizada com sucesso."), sucesso_);
    texto->setAlignment(Qt::AlignCenter);
    texto->setWordWrap(true);
    texto->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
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
            // A sale with its fiscal document shares the document; any other its receipts.
            connect(b, &QToolButton::clicked, this, [this] {
                AcaoPdv::executarAgora(this, [this] {
                    const std::shared_ptr<VendaStore>& ultima = controller_->ultimaVendaStore().venda();
                    if (!ultima || ultima->idNotaFiscal().isEmpty()) controller_->compartilharVendaNaoFiscal();
                    else controller_->compartilharNFCe();
                });
            });
        }
    }
    linha->addLayout(botoes, 15);
    coluna->addWidget(principal);

    exibicao_.setSingleShot(true);
    exibicao_.setInterval(kExibicaoMs);
    saida_.setSingleShot(true);
    saida_.setInterval(kSaidaMs);
    connect(&exibicao_, &AppTimer::timeout, this, [this] {
        if (animando_) saida_.start();
    });
    connect(&saida_, &AppTimer::timeout, this, [this] { setAnimando(false); });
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
