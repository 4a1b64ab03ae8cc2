/*
 * Shows one delivery being followed, as a view that keeps almost no state of its own: refresh
 * reads the controller and sets the whole page from it, on each change signal and on each resize.
 * The body is a stack of progress, error and content, and the content ends in either the tile map
 * or a text with the coordinates, chosen once at construction. The constructor starts the lookup
 * and the destructor stops the polling. The way in is acompanhar, which opens the route only when
 * a maps key is configured.
 */
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/pages/geolocalizacao_page.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>

#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/components/mapa_tiles_widget.h"
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/controllers/geolocalizacao_controller.h"
#include "app/modules/rovix/components/google_maps_api_key_nao_configurada_dialog.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/logger.h"

namespace geolocalizacao_page {
namespace {

// These are positions in corpo_, so they must follow the order in which the constructor adds the
// three widgets.
enum Tela { kCarregando = 0, kErro = 1, kConteudo = 2 };

QString enderecoEmTexto(const std::optional<EnderecoDto>& e) {
    // No address gives an empty text, and an address without a city gives an empty last part.
    if (!e) return {};
    return QStringList{e->logradouro, e->numero, e->bairro, e->cidade ? e->cidade->descricao : QString()}.join(QStringLiteral(", "));
}

// A card with its icon on a light square of its colour, its title and a text of two lines at most.
QWidget* cartao(const QPixmap& icone, const QColor& fundo, const QString& titulo, QLabel* texto) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("CartaoEntrega"));
    card->setAccessibleName(titulo);
    // The selector names the card because QLabel is itself a QFrame: a rule for plain QFrame would
    // draw the border around the labels inside too.
    card->setStyleSheet(QStringLiteral("QFrame#CartaoEntrega { background: white; border: 1px solid #e0e0e0; border-radius: 8px; }"));
    auto* linha = new QHBoxLayout(card);
    auto* quadrado = new QLabel;
    quadrado->setPixmap(icone);
    quadrado->setFixedSize(40, 40);
    quadrado->setAlignment(Qt::AlignCenter);
    quadrado->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(fundo.name()));
    linha->addWidget(quadrado, 0, Qt::AlignTop);
    auto* coluna = new QVBoxLayout;
    auto* rotulo = new QLabel(titulo);
    rotulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
    coluna->addWidget(rotulo);
    texto->setWordWrap(true);
    // Fixes the height at two lines of the label's font, for example 34 pixels with a line spacing
    // of 16; longer text is cut.
    texto->setMaximumHeight(texto->fontMetrics().lineSpacing() * 2 + 2);
    // The layout makes the card the label's parent, so the card deletes it; the page only keeps a
    // pointer to change its text.
    coluna->addWidget(texto);
    linha->addLayout(coluna, 1);
    return card;
}

}  // namespace
}  // namespace geolocalizacao_page

// The controller is shared and may outlive the page. Everything built here ends up in the page's
// widget tree and is deleted with it.
GeolocalizacaoPage::GeolocalizacaoPage(std::shared_ptr<GeolocalizacaoController> controller, QString entregadorId,
                                       std::optional<EnderecoDto> enderecoEntrega, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), endereco_(std::move(enderecoEntrega)) {
    namespace g = geolocalizacao_page;
    setObjectName(QStringLiteral("GeolocalizacaoPage"));
    informacoesBotao_ = AppBarWidget::iconButton(AppIcons::visibility(24, Qt::black), QStringLiteral("Mostrar informações de entrega"),
                                                 QStringLiteral("Btn informacoes entrega"));
    connect(informacoesBotao_, &QToolButton::clicked, this, [this] { controller_->toggleMostrarInformacoesEntrega(); });
    auto* barra = new AppBarWidget(QStringLiteral("Acompanhar entrega"), {.actions = {informacoesBotao_}});

    corpo_ = new QStackedWidget;
    auto* progresso = new QProgressBar;
    // An empty range turns the bar into a busy indicator, as the lookups report no progress.
    progresso->setRange(0, 0);
    progresso->setMaximumWidth(200);
    auto* carregando = new QWidget;
    (new QVBoxLayout(carregando))->addWidget(progresso, 0, Qt::AlignCenter);
    corpo_->addWidget(carregando);
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Não foi possível carregar a localização")));

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    cartoes_ = new QWidget;
    // refresh casts the layout of cartoes_ back to QGridLayout, so it has to stay a grid.
    auto* grade = new QGridLayout(cartoes_);
    grade->setContentsMargins(8, 8, 8, 0);
    grade->setSpacing(8);
    enderecoTexto_ = new QLabel(g::enderecoEmTexto(endereco_));
    ultimaAtualizacao_ = new QLabel;
    grade->addWidget(g::cartao(AppIcons::mapPin(24, QColor(0xE5, 0x39, 0x35)), QColor(0xFF, 0xEB, 0xEE),
                               QStringLiteral("Endereço de entrega"), enderecoTexto_), 0, 0);
    // This card starts in the second column; refresh moves it between there and the second row,
    // while the first card never leaves its cell.
    grade->addWidget(g::cartao(AppIcons::history(24, QColor(0x2E, 0x7D, 0x32)), QColor(0xE8, 0xF5, 0xE9),
                               QStringLiteral("Em trânsito"), ultimaAtualizacao_), 0, 1);
    coluna->addWidget(cartoes_);
    coluna->addSpacing(15);
    // Unset and empty count the same: no tile address means no map, and the label takes its place.
    // Only one of the two is created, and refresh tells the cases apart by mapa_.
    const QString modeloTiles = qEnvironmentVariable(kTilesUrlSetting);
    if (modeloTiles.isEmpty()) {
        semMapa_ = new QLabel;
        semMapa_->setObjectName(QStringLiteral("Mapa indisponível"));
        semMapa_->setAlignment(Qt::AlignCenter);
        semMapa_->setWordWrap(true);
        coluna->addWidget(semMapa_, 1);
    } else {
        mapa_ = new MapaTilesWidget(modeloTiles);
        coluna->addWidget(mapa_, 1);
    }
    corpo_->addWidget(conteudo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(corpo_, 1);

    // Connected before the lookup starts, so none of its signals is missed. With the page as
    // receiver, the connection ends when the page goes, even if the controller lives on.
    connect(controller_.get(), &GeolocalizacaoController::changed, this, &GeolocalizacaoPage::refresh);
    // Shows the controller's present state at once, without waiting for its first signal.
    refresh();
    // Without a driver or an address there is nothing to follow: the progress stays.
    if (!entregadorId.isEmpty() && endereco_) controller_->atualizarLocalizacao(entregadorId, *endereco_);
}

// The timer belongs to the controller, so without this it would go on asking for the driver while
// anyone else still holds the controller.
GeolocalizacaoPage::~GeolocalizacaoPage() { controller_->stopPolling(); }

void GeolocalizacaoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The arrangement of the cards depends on the width, so it is worked out again at each new
    // size.
    refresh();
}

// Can be called at any time and in any number: it sets everything from the controller and adds
// nothing to what is already there.
void GeolocalizacaoPage::refresh() {
    namespace g = geolocalizacao_page;
    const GeolocalizacaoController& c = *controller_;
    const bool mostrar = c.mostrarInformacoesEntrega();
    informacoesBotao_->setIcon(mostrar ? AppIcons::visibilityOff(24, Qt::black) : AppIcons::visibility(24, Qt::black));
    informacoesBotao_->setToolTip(mostrar ? QStringLiteral("Ocultar informações de entrega")
                                          : QStringLiteral("Mostrar informações de entrega"));
    // Tested before the loading state, because an error also ends the loading and would otherwise
    // lead on to the content.
    if (c.hasError()) {
        Logger::saveLogFile(c.errorMessage());
        corpo_->setCurrentIndex(g::kErro);
        return;
    }
    if (c.isLoading()) {
        corpo_->setCurrentIndex(g::kCarregando);
        return;
    }
    corpo_->setCurrentIndex(g::kConteudo);
    cartoes_->setVisible(mostrar);
    // Side by side on a wide window, one under the other on a narrow one.
    auto* grade = static_cast<QGridLayout*>(cartoes_->layout());
    // The second card is in one of two cells, depending on the width at the last refresh, so both
    // are tried.
    QLayoutItem* segundo = grade->itemAtPosition(0, 1) ? grade->itemAtPosition(0, 1) : grade->itemAtPosition(1, 0);
    if (segundo) {
        // Taken out of the item first: removeWidget deletes the layout item, and segundo must not
        // be used after it. The card itself survives and keeps its parent.
        QWidget* cartao = segundo->widget();
        grade->removeWidget(cartao);
        // A width of 600 still counts as narrow; side by side begins at 601.
        if (width() > 600)
            grade->addWidget(cartao, 0, 1);
        else
            grade->addWidget(cartao, 1, 0);
    }
    ultimaAtualizacao_->setText(c.ultimaAtualizacaoEntregador()
                                    ? QStringLiteral("Última atualização: ") +
                                          c.ultimaAtualizacaoEntregador()->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                    : QStringLiteral("Localização do entregador ainda não atualizada"));
    const auto ponto = [](const GeolocalizacaoDto& d) { return MapaTilesWidget::Ponto{d.latitude, d.longitude}; };
    if (mapa_) {
        // Left empty until a position is known, which makes the map draw no driver and stop the
        // bounce.
        std::optional<MapaTilesWidget::Ponto> entregador;
        if (c.entregadorLocation()) entregador = ponto(*c.entregadorLocation());
        mapa_->setPontos(ponto(c.startPoint()), ponto(c.endPoint()), entregador);
    } else {
        const auto coordenadas = [](const GeolocalizacaoDto& d) {
            // Fixed notation with six decimals, so -23.5 is shown as -23.500000.
            return QStringLiteral("%1, %2").arg(d.latitude, 0, 'f', 6).arg(d.longitude, 0, 'f', 6);
        };
        QString texto = QStringLiteral("Mapa indisponível.\n\n") + g::enderecoEmTexto(endereco_) + QStringLiteral("\nCliente: ") +
                        coordenadas(c.endPoint()) + QStringLiteral("\nEmpresa: ") + coordenadas(c.startPoint());
        if (c.entregadorLocation()) texto += QStringLiteral("\nEntregador: ") + coordenadas(*c.entregadorLocation());
        semMapa_->setText(texto);
    }
}

// A coroutine taking its arguments by value, as they must still exist after the dialog or the
// route has suspended it.
QCoro::Task<> GeolocalizacaoPage::acompanhar(QWidget* context, std::optional<QString> apiKeyGoogleMaps, QString entregadorId,
                                             EnderecoDto enderecoEntrega) {
    // A missing key, an empty one and one made only of spaces are treated alike: the dialog is
    // shown and the route is never opened.
    if (apiKeyGoogleMaps.value_or(QString()).trimmed().isEmpty()) {
        co_await GoogleMapsApiKeyNaoConfiguradaDialog::show(context);
        co_return;
    }
    const RouteResult mapa = Modular::instance().pushNamed(
        QStringLiteral("/delivery/entregador_localizacao_route"),
        {{QStringLiteral("entregadorId"), entregadorId}, {QStringLiteral("enderecoEntrega"), QVariant::fromValue(enderecoEntrega)}});
    // The task ends only when the route gives its result, so a caller awaiting it goes on after
    // that.
    co_await mapa;
}
