/*
 * Lets the operator choose a model, one of its series and the starting point, lists the unused
 * numbers and closes with the one clicked. The widgets pass each choice to the controller, and its
 * `changed` signal makes `refresh` redraw the page from the controller's state. `posicionar`
 * handles the geometry apart from that: the filter panel stands beside the list in landscape and
 * becomes a drawer over it in portrait. The two coroutines, for loading series and for searching,
 * check after each wait that the page still exists.
 */
#include "app/modules/nota_fiscal_inutilizacao/pages/nota_fiscal_inutilizacao_numeracoes_nao_utilizadas_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/nota_fiscal_inutilizacao/exceptions/nenhuma_nota_emitida_exception.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/load_widget.h"

// Creates every widget before `refresh` runs, since that method touches them without checks. The
// same holds for `posicionar`, which the resize events and the filter buttons call.
NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage(
    std::shared_ptr<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage"));
    botaoFiltro_ = AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"), QStringLiteral("Filtros"));
    connect(botaoFiltro_, &QToolButton::clicked, this, [this] {
        // Flips the wish alone; `posicionar` turns it into a visible or hidden panel, and just in
        // portrait.
        gavetaAberta_ = !gavetaAberta_;
        posicionar();
    });
    auto* appBar = new AppBarWidget(QStringLiteral("Numerações não utilizadas"), AppBarOptions{.actions = {botaoFiltro_}});

    corpo_ = new QStackedWidget;
    auto* vazio = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
    vazio->setObjectName(QStringLiteral("Nenhum registro encontrado."));
    // Index 0 of this stack is the empty notice and index 1 the list; `refresh` selects by these
    // positions, so the order of the two addWidget calls must stay.
    corpo_->addWidget(vazio);
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("Lista numerações"));
    numeros_ = new QStandardItemModel(lista_);
    lista_->setModel(numeros_);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setStyleSheet(QStringLiteral("QListView::item { padding: 10px; border-bottom: 1px solid #e0e0e0; }"));
    connect(lista_, &QListView::clicked, this, [this](const QModelIndex& index) {
        const std::optional<NotaFiscalSerieDto> serie = controller_->serieSelecionada();
        // The map is the result of the route. Clicking 7 in series 1 gives "numeracao" 7 and
        // "serie" 1. "modelo" holds the number of the model, and a missing model or series goes
        // out as an invalid QVariant.
        QVariantMap escolhida;
        escolhida.insert(QStringLiteral("modelo"), controller_->modelo() ? QVariant(EnumModeloHelper::value(*controller_->modelo())) : QVariant());
        escolhida.insert(QStringLiteral("numeracao"), index.data(Qt::UserRole).toLongLong());
        escolhida.insert(QStringLiteral("serie"), serie ? QVariant(serie->serie) : QVariant());
        Navigator::instance().popRoute(QVariant(escolhida));
    });
    corpo_->addWidget(lista_);
    auto* corpoMargem = new QWidget;
    auto* corpoLayout = new QVBoxLayout(corpoMargem);
    corpoLayout->setContentsMargins(15, 0, 15, 15);
    corpoLayout->addWidget(corpo_);

    painelCorpo_ = new QStackedWidget;
    auto* campos = new QWidget;
    auto* camposLayout = new QVBoxLayout(campos);
    camposLayout->setContentsMargins(0, 0, 0, 0);
    camposLayout->setSpacing(15);
    camposLayout->addWidget(new QLabel(QStringLiteral("Modelo")));
    modelo_ = new QComboBox;
    modelo_->setObjectName(QStringLiteral("Modelo"));
    // Carries no data, unlike the two below, so choosing it reads as no model in `escolherModelo`.
    modelo_->addItem(QStringLiteral("Selecione um modelo."));
    modelo_->addItem(QStringLiteral("NF-e"), 55);
    modelo_->addItem(QStringLiteral("NFC-e"), 65);
    connect(modelo_, &QComboBox::activated, this, [this](int indice) { escolherModelo(indice); });
    camposLayout->addWidget(modelo_);
    camposLayout->addWidget(new QLabel(QStringLiteral("Séries utilizadas")));
    series_ = new QComboBox;
    series_->setObjectName(QStringLiteral("Séries utilizadas"));
    // `activated` fires on the user's choice and not on setCurrentIndex, so `refresh` can set the
    // index without calling back into the controller.
    connect(series_, &QComboBox::activated, this, [this](int indice) { controller_->setIndexSerieUtilizada(indice); });
    camposLayout->addWidget(series_);
    considerar_ = new QCheckBox;
    considerar_->setObjectName(QStringLiteral("Considerar primeira nota"));
    // Set before the signal is connected, so taking over the controller's value does not report it
    // back as a change.
    considerar_->setChecked(controller_->considerarPrimeiraNotaEmitida());
    connect(considerar_, &QCheckBox::toggled, this, [this](bool marcado) { controller_->setConsiderarNotasEmitidas(marcado); });
    // The switch stands before its title, which wraps in the narrow panel.
    considerarTexto_ = new QLabel;
    considerarTexto_->setObjectName(QStringLiteral("Considerar primeira nota texto"));
    considerarTexto_->setWordWrap(true);
    auto* considerarLinha = new QHBoxLayout;
    considerarLinha->setSpacing(8);
    considerarLinha->addWidget(considerar_, 0, Qt::AlignTop);
    considerarLinha->addWidget(considerarTexto_, 1);
    camposLayout->addLayout(considerarLinha);
    auto* dica = new QLabel(QStringLiteral("Se desmarcada, será considerado a partir da nota Nº 1."));
    dica->setWordWrap(true);
    dica->setStyleSheet(QStringLiteral("color: #757575; font-size: 12px;"));
    camposLayout->addWidget(dica);
    camposLayout->addStretch(1);
    // Index 0 holds the fields and index 1, added below, the progress indicator; `refresh`
    // switches to 1 while the series load.
    painelCorpo_->addWidget(campos);
    auto* carregando = new QWidget;
    auto* carregandoLayout = new QVBoxLayout(carregando);
    carregandoLayout->addWidget(new CircularProgressIndicator, 0, Qt::AlignCenter);
    painelCorpo_->addWidget(carregando);
    painel_ = new FiltrosWidget({painelCorpo_}, [this] { filtrar(); }, FiltrosWidget::Orientation::landscape,
                                {.onFechar = [this] {
                                    gavetaAberta_ = false;
                                    posicionar();
                                }});
    painel_->setObjectName(QStringLiteral("Filtros numerações"));
    painel_->setFixedWidth(320);

    conteudo_ = new QWidget;
    auto* linha = new QHBoxLayout(conteudo_);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(corpoMargem, 1);
    linha->addWidget(painel_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(appBar);
    coluna->addWidget(conteudo_, 1);

    auto* mensagem = new QLabel(QStringLiteral("Buscando numerações..."));
    // Child of the page but in no layout: it lies over everything, and `posicionar` must size and
    // raise it.
    load_ = new LoadWidget(false, mensagem, false, this);
    connect(controller_.get(), &NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController::changed, this,
            &NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::refresh);
    refresh();
    modelo_->setFocus();
}

// Redraws from the controller alone, so it can run at any `changed` and in any number. It must not
// call the controller's setters.
void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::refresh() {
    const QList<NotaFiscalSerieDto>& series = controller_->seriesUtilizadas();
    painelCorpo_->setCurrentIndex(controller_->loading() ? 1 : 0);
    if (series_->count() != series.size() || series_->currentIndex() != controller_->indexSerieUtilizada()) {
        series_->clear();
        for (const NotaFiscalSerieDto& serie : series) series_->addItem(QString::number(serie.serie));
        // With no series the box gets -1, which leaves it without a selection.
        series_->setCurrentIndex(series.isEmpty() ? -1 : controller_->indexSerieUtilizada());
    }
    const std::optional<NotaFiscalSerieDto> selecionada = controller_->serieSelecionada();
    considerar_->setEnabled(!series.isEmpty());
    // A series whose first stored number is 3 reads "Considerar a partir da nota Nº 3 (1ª nota
    // emitida).".
    considerarTexto_->setText(selecionada ? QStringLiteral("Considerar a partir da nota Nº ") + QString::number(selecionada->primeiroNumero) +
                                           QStringLiteral(" (1ª nota emitida).")
                                     : QStringLiteral("Nenhuma nota emitida"));
    painel_->setFiltrarButtonEnabled(!series.isEmpty());
    numeros_->clear();
    for (qint64 numero : controller_->numeracoes()) {
        auto* item = new QStandardItem(QString::number(numero));
        // The number is kept as data beside its text, and the click handler reads it from there
        // instead of parsing the row.
        item->setData(numero, Qt::UserRole);
        numeros_->appendRow(item);
    }
    // The notice needs both an empty result and no running search; during a search the list stays
    // under the loading cover, so "Nenhum registro encontrado." is not shown too early.
    corpo_->setCurrentIndex(!controller_->filtrando() && controller_->numeracoes().isEmpty() ? 0 : 1);
    load_->setShown(controller_->filtrando());
}

void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    posicionar();
}

// Applies orientation and drawer state to the widgets, at each resize and whenever the drawer is
// opened or closed. A square page counts as portrait.
void NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::posicionar() {
    const bool retrato = width() <= height();
    botaoFiltro_->setVisible(retrato);
    painel_->setOrientation(retrato ? FiltrosWidget::Orientation::portrait : FiltrosWidget::Orientation::landscape);
    auto* linha = static_cast<QHBoxLayout*>(conteudo_->layout());
    if (retrato) {
        // Out of the layout, the panel no longer takes width from the list and is placed by hand
        // at the right edge: in a content area 800 wide, the 320 wide panel starts at x = 480.
        // This runs again at each resize, as no layout moves it any more.
        linha->removeWidget(painel_);
        painel_->setParent(conteudo_);
        painel_->setGeometry(conteudo_->width() - painel_->width(), 0, painel_->width(), conteudo_->height());
        painel_->setVisible(gavetaAberta_);
        painel_->raise();
    } else if (linha->indexOf(painel_) < 0) {
        // An index below 0 means a portrait phase took the panel out. It goes back to the end of
        // the row and is shown even if the drawer was closed, since landscape has no button to
        // open it.
        linha->addWidget(painel_);
        painel_->show();
    }
    load_->setGeometry(rect());
    // After the panel's own raise, so that the loading cover ends up above the drawer.
    load_->raise();
}

// The model is set before the series are loaded, because the loading takes no argument and works
// from the controller's state. The focus moves on to the series just when the loading succeeded.
QCoro::Task<> NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::escolherModelo(int indice) {
    QPointer<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage> self(this);
    // Keeps the controller alive while the loading is awaited, even if the page closes meanwhile.
    const std::shared_ptr<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> controller = controller_;
    const QVariant valor = modelo_->itemData(indice);
    controller->setModelo(EnumModeloHelper::getByValue(valor.isValid() ? std::optional<int>(valor.toInt()) : std::nullopt));
    try {
        auto aguardaCarregarSeries = controller->carregarSeries();
        co_await std::move(aguardaCarregarSeries);
        if (self) series_->setFocus();
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
}

// Runs the search and then deals with the drawer and a possible error, in that order. The list
// itself is not filled here but by `refresh`, through the controller's signal.
QCoro::Task<> NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage::filtrar() {
    QPointer<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasPage> self(this);
    const std::shared_ptr<NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController> controller = controller_;
    setFocus();
    // Taken before the wait, so what follows depends on the orientation in which the search was
    // started, even if the window is resized meanwhile.
    const bool retrato = width() <= height();
    bool nenhuma = false;
    // Carries the exception out of the handlers, as C++ allows no co_await inside a catch block
    // and the dialog below is awaited.
    std::exception_ptr falha;
    try {
        auto aguardaFiltrar = controller->filtrar();
        co_await std::move(aguardaFiltrar);
    } catch (const NenhumaNotaEmitidaException&) {
        nenhuma = true;
        falha = std::current_exception();
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    // The drawer would cover the result, so it closes after a search, whether that succeeded or
    // failed.
    if (retrato) {
        gavetaAberta_ = false;
        posicionar();
    }
    if (!falha) co_return;
    RouteResult fechado = ErrorDialog::show(self, falha);
    // Waits until the dialog is closed, so the message is read before the page goes away. The page
    // may vanish during this wait too, hence the second check of `self`. In landscape it then
    // closes without a result; in portrait it stays open.
    co_await std::move(fechado);
    // With nothing stored for the model there is nothing to pick here.
    if (self && nenhuma && !retrato) Navigator::instance().popRoute();
}
