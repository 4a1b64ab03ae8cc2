#include "app/modules/integracoes/delivery/submodules/ifood/merchant/components/merchant_detail_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_action.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace merchant_detail_widget {

const QColor kCinza(0x75, 0x75, 0x75);
const QColor kCinzaEscuro(0x61, 0x61, 0x61);

QLabel* texto(const QString& conteudo, int tamanho, int peso, const QColor& cor) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho, peso));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    return label;
}

QString titulo(const std::optional<MerchantIFoodStatusMessage>& mensagem) {
    return mensagem ? mensagem->title.value_or(QString()) : QString();
}

QString subtitulo(const std::optional<MerchantIFoodStatusMessage>& mensagem) {
    return mensagem ? mensagem->subtitle.value_or(QString()) : QString();
}

// One reason of the status: an active unavailability closing the shop is the grey panel with
// its description; any other check is green when "OK" (exactly), red otherwise.
QWidget* validacao(const MerchantIFoodStatusValidation& v) {
    auto* linha = new QWidget;
    linha->setObjectName(QStringLiteral("Validacao status iFood"));
    auto* coluna = new QVBoxLayout(linha);
    coluna->setContentsMargins(8, 6, 8, 6);
    auto* topo = new QHBoxLayout;
    auto* textos = new QVBoxLayout;
    auto* icone = new QLabel;
    const bool fechadaPorIndisponibilidade =
        v.code.value_or(QString()).toLower() == QLatin1String("has.unavailabilities.active") &&
        v.state.value_or(QString()).toUpper() == QLatin1String("CLOSED");
    QColor cor;
    if (fechadaPorIndisponibilidade) {
        cor = kCinzaEscuro;
        linha->setStyleSheet(QStringLiteral("#Validacao\\ status\\ iFood { background: %1; border-radius: 6px; }")
                                 .arg(AppTheme::background().name()));
        icone->setPixmap(AppIcons::history(22, cor));
    } else {
        const bool ok = v.state.value_or(QString()) == QLatin1String("OK");
        cor = ok ? AppTheme::success() : AppTheme::error();
        icone->setPixmap(ok ? AppIcons::checkCircle(22, cor) : AppIcons::close(22, cor));
    }
    textos->addWidget(texto(titulo(v.message), 14, QFont::Medium, cor));
    if (!subtitulo(v.message).isEmpty()) textos->addWidget(texto(subtitulo(v.message), 13, QFont::Normal, cor));
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addLayout(textos, 1);
    coluna->addLayout(topo);
    const QString descricao = v.message ? v.message->description.value_or(QString()) : QString();
    if (fechadaPorIndisponibilidade && !descricao.isEmpty())
        coluna->addWidget(texto(descricao, 12, QFont::Normal, kCinzaEscuro));
    return linha;
}

}  // namespace merchant_detail_widget

MerchantDetailWidget::MerchantDetailWidget(QWidget* parent) : QWidget(parent) {
    using namespace merchant_detail_widget;
    tile_ = new QPushButton;
    tile_->setObjectName(QStringLiteral("Tile status iFood"));
    tile_->setFlat(true);
    tile_->setMinimumHeight(56);
    tile_->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; }"));
    icone_ = new QLabel;
    titulo_ = texto(QString(), 15, QFont::Medium, kCinza);
    titulo_->setObjectName(QStringLiteral("Titulo status iFood"));
    placeholder_ = new QWidget;
    placeholder_->setObjectName(QStringLiteral("Carregando status iFood"));
    placeholder_->setFixedSize(180, 14);
    placeholder_->setAttribute(Qt::WA_StyledBackground);
    placeholder_->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(AppTheme::lightGrey().name()));
    subtitulo_ = texto(QStringLiteral("Clique para mais detalhes"), 13, QFont::Normal, AppTheme::muted());
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addWidget(titulo_);
    textos->addWidget(placeholder_);
    textos->addWidget(subtitulo_);
    auto* linhaTile = new QHBoxLayout(tile_);
    linhaTile->setContentsMargins(8, 4, 8, 4);
    linhaTile->addWidget(icone_);
    linhaTile->addLayout(textos, 1);
    // The tile's texts leave the taps to it.
    for (QWidget* w : {static_cast<QWidget*>(icone_), static_cast<QWidget*>(titulo_), placeholder_,
                       static_cast<QWidget*>(subtitulo_)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    recarregar_ = AppBarWidget::iconButton(AppIcons::sync(22, AppTheme::onSurface()), QStringLiteral("Atualizar"),
                                           QStringLiteral("Btn recarregar status iFood"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(tile_, 1);
    linha->addWidget(recarregar_);
    connect(tile_, &QPushButton::clicked, this, [this] {
        if (store_ && !store_->recarregando()) mostrarStatus(this, *store_);
    });
    connect(recarregar_, &QToolButton::clicked, this, &MerchantDetailWidget::recarregar);
    refresh();
}

void MerchantDetailWidget::setStore(std::shared_ptr<IFoodMerchantDataStore> store) {
    if (store_) disconnect(store_.get(), nullptr, this, nullptr);
    store_ = std::move(store);
    if (store_) connect(store_.get(), &ObservableStore::changed, this, &MerchantDetailWidget::refresh);
    refresh();
}

void MerchantDetailWidget::refresh() {
    using namespace merchant_detail_widget;
    const bool recarregando = store_ && store_->recarregando();
    const bool disponivel = store_ && store_->disponivel();
    const QColor cor = disponivel ? AppTheme::success() : kCinza;
    const std::optional<MerchantIFoodStatusMessage> mensagem =
        store_ && !store_->status().isEmpty() ? store_->status().first().message : std::nullopt;
    icone_->setVisible(!recarregando);
    icone_->setPixmap(disponivel ? AppIcons::checkCircle(24, cor) : AppIcons::lock(24, cor));
    titulo_->setVisible(!recarregando);
    titulo_->setText(QStringLiteral("iFood - ") + titulo(mensagem));
    titulo_->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    placeholder_->setVisible(recarregando);
    subtitulo_->setVisible(!recarregando);
    tile_->setEnabled(!recarregando);
    recarregar_->setVisible(store_ != nullptr);
    recarregar_->setEnabled(!recarregando);
}

void MerchantDetailWidget::recarregar() {
    if (!store_ || store_->recarregando()) return;
    [](QPointer<MerchantDetailWidget> self, std::shared_ptr<IFoodMerchantDataStore> store) -> QCoro::Task<> {
        try {
            QCoro::Task<> recarga = store->reload();
            co_await std::move(recarga);
        } catch (...) {
            if (self) ErrorDialog::show(self, std::current_exception());
        }
    }(this, store_);
}

void MerchantDetailWidget::mostrarStatus(QWidget* context, const IFoodMerchantDataStore& store) {
    using namespace merchant_detail_widget;
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    if (!store.status().isEmpty())
        for (const MerchantIFoodStatusValidation& v : store.status().first().validations.value_or(QList<MerchantIFoodStatusValidation>()))
            coluna->addWidget(validacao(v));
    coluna->addWidget(texto(QStringLiteral("Esta informação pode levar até 1 minuto para atualizar depois de ser alterada."),
                            12, QFont::Normal, AppTheme::muted()));
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("StatusLojaIFoodDialog"));
    QPointer<DialogRoute> rota(route);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Status da loja");
    options.width = 450;
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("OK"), QStringLiteral("Btn ok status iFood"), [rota] {
        if (rota) rota->closeRoute();
    })};
    route->setCard(new DefaultDialog(conteudo, options));
    DialogRoute::launch(route);
}
