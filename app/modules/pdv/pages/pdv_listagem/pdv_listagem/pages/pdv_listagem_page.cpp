#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/pages/pdv_listagem_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget.h"
#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/cliente/components/cliente_busca/cliente_busca_widget.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/venda_listagem_delegate.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem/components/vendas_listagem_model.h"
#include "app/modules/pdv/submodules/fechamento_caixa/utils/visualizacao_totais_caixa.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/helpers/layout_manager.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/extensions/double_extension.h"

namespace pdv_listagem_page {
constexpr int kLarguraFiltros = 340;
const QString kNegociacoes = QStringLiteral("Negociações");
}  // namespace pdv_listagem_page

PdvListagemPage::PdvListagemPage(std::shared_ptr<PdvListagemController> controller, Fontes fontes,
                                 AppController* appController, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), fontes_(std::move(fontes)), app_(appController) {
    using namespace pdv_listagem_page;
    if (!fontes_.abrirRota)
        fontes_.abrirRota = [](const QString& rota, const QVariantMap& dados) {
            return Modular::instance().pushNamed(rota, dados);
        };
    setObjectName(QStringLiteral("PdvListagemPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PdvListagemPage { background: %1; }").arg(AppTheme::background().name()));
    botaoFiltros_ = AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"),
                                             QStringLiteral("BtnFiltros"));
    connect(botaoFiltros_, &QToolButton::clicked, this, [this] {
        gavetaAberta_ = !gavetaAberta_;
        dispor();
    });
    auto* barra = new AppBarWidget(kNegociacoes, {.actions = {botaoFiltros_}});

    corpo_ = new QStackedWidget;
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("Lista Negociacoes"));
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setResizeMode(QListView::Adjust);
    // Free room below the last row, where the totals card lies over the list.
    lista_->setStyleSheet(QStringLiteral("QListView { padding-bottom: 90px; }"));
    model_ = new VendasListagemModel(lista_);
    lista_->setModel(model_);
    lista_->setItemDelegate(new VendaListagemDelegate(lista_));
    connect(lista_, &QListView::clicked, this, [this](const QModelIndex& index) { abrirResumo(index.row()); });
    corpo_->addWidget(lista_);
    carregando_ = new QLabel;
    carregando_->setObjectName(QStringLiteral("LoadWidget"));
    carregando_->setAlignment(Qt::AlignCenter);
    corpo_->addWidget(carregando_);

    rodape_ = new QWidget(lista_);
    rodape_->setObjectName(QStringLiteral("RodapeTotalizadores"));
    auto* rodapeLinha = new QHBoxLayout(rodape_);
    rodapeLinha->setContentsMargins(0, 0, 0, 0);
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("CardTotalizadores"));
    card->setStyleSheet(QStringLiteral("#CardTotalizadores { background: white; border: 1px solid %1; border-radius: 16px; }")
                            .arg(AppTheme::lightGrey().name()));
    auto* cardLinha = new QHBoxLayout(card);
    cardLinha->setContentsMargins(15, 10, 10, 10);
    auto* textos = new QVBoxLayout;
    auto* legenda = new QLabel(QStringLiteral("Total das ") + kNegociacoes.toLower() + QStringLiteral(" filtradas"));
    legenda->setStyleSheet(QStringLiteral("font-size: 12px;"));
    textos->addWidget(legenda);
    total_ = new QLabel;
    total_->setObjectName(QStringLiteral("TotalNegociacoes"));
    total_->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
    textos->addWidget(total_);
    cardLinha->addLayout(textos, 1);
    olho_ = AppBarWidget::iconButton(AppIcons::visibilityOff(24, Qt::black), QStringLiteral("Visualizar totais"),
                                     QStringLiteral("IconBtnVisualizarTotaisCaixa"));
    connect(olho_, &QToolButton::clicked, this, [this] { alternarTotais(); });
    cardLinha->addWidget(olho_);
    rodapeLinha->addWidget(card, 1);
    exportar_ = new ExportarButtonWidget([this] { exportar(true); }, [this] { exportar(false); });
    rodapeLinha->addWidget(exportar_, 0, Qt::AlignVCenter);

    filtros_ = painelFiltros();
    filtros_->setParent(this);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    connect(controller_.get(), &PdvListagemController::changed, this, &PdvListagemPage::atualizar);
    atualizar();
}

QWidget* PdvListagemPage::painelFiltros() {
    periodo_ = new FiltroPeriodoController(this);
    clienteBusca_ = new ClienteBuscaWidgetController({}, this);
    operadorBusca_ = new OperadorBuscaWidgetController({}, this);
    // Who is not an administrator searches his own sales.
    if (app_ && !app_->operadorAdmin() && app_->operador()) {
        operadorBusca_->setOperador(*app_->operador());
        operadorBusca_->setOperadorAdmin(false);
    }
    dispositivoBusca_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = fontes_.dispositivos] {
            return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>();
        },
        {}, this);
    mesasComandas_ = new BuscarMesasComandasWidgetController(fontes_.configMesasComandas, this);
    situacao_ = new FiltroOpcoesChipController(
        {{EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::ativa), 1},
         {EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::cancelada), 2},
         {EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::desvinculada), 3},
         {EnumVendaSituacaoHelper::descricao(EnumVendaSituacao::qualquer), 0}},
        0, this);
    QList<QWidget*> pecas{new FiltroPeriodoWidget(periodo_), new ClienteBuscaWidget(clienteBusca_),
                          new OperadorBuscaWidget(operadorBusca_, QStringLiteral("Usuário")),
                          new DispositivoBuscaWidget(dispositivoBusca_), new BuscarMesasComandasWidget(mesasComandas_),
                          new FiltroOpcoesChipWidget(situacao_, QStringLiteral("Situação"))};
    FiltrosWidget::Options opcoes;
    opcoes.onFechar = [this] {
        gavetaAberta_ = false;
        dispor();
    };
    painelFiltros_ = new FiltrosWidget(std::move(pecas), [this] { filtrar(); }, FiltrosWidget::Orientation::landscape,
                                       std::move(opcoes));
    return painelFiltros_;
}

PdvListagemController::Filtros PdvListagemPage::filtrosNaTela() const {
    // The chips number the situations by their place in the listing's order.
    static const EnumVendaSituacao porNumero[] = {EnumVendaSituacao::qualquer, EnumVendaSituacao::ativa,
                                                  EnumVendaSituacao::cancelada, EnumVendaSituacao::desvinculada};
    PdvListagemController::Filtros f;
    f.dataHoraInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataHoraFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.cliente = clienteBusca_->cliente();
    f.operador = operadorBusca_->operador();
    f.dispositivo = dispositivoBusca_->dispositivo();
    f.identificador = mesasComandas_->identificador();
    const int numero = situacao_->itemSelecionado();
    f.situacao = numero >= 0 && numero < 4 ? porNumero[numero] : EnumVendaSituacao::qualquer;
    return f;
}

void PdvListagemPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    dispor();
    if (carregado_) return;
    carregado_ = true;
    QTimer::singleShot(0, this, [this] { iniciar(); });
}

QCoro::Task<> PdvListagemPage::iniciar() {
    QPointer<PdvListagemPage> self(this);
    periodo_->setHoje();
    std::exception_ptr falha;
    try {
        controller_->load();
    } catch (...) {
        falha = std::current_exception();
    }
    // A failed permission read does not keep the first search from running.
    if (falha) co_await ErrorDialog::show(this, falha);
    if (self) co_await self->filtrar();
}

void PdvListagemPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispor();
}

void PdvListagemPage::dispor() {
    const int largura = pdv_listagem_page::kLarguraFiltros;
    // A wide screen keeps the panel beside the list; a narrow one opens it as a drawer.
    const bool telaGrande = LayoutManager::telaGrande(this);
    botaoFiltros_->setVisible(!telaGrande);
    painelFiltros_->setOrientation(telaGrande ? FiltrosWidget::Orientation::landscape
                                              : FiltrosWidget::Orientation::portrait);
    painelFiltros_->setPopOnAplicarFiltrosPressed(!telaGrande);
    const int topo = 56;
    filtros_->setGeometry(width() - largura, topo, largura, height() - topo);
    filtros_->setVisible(telaGrande || gavetaAberta_);
    filtros_->raise();
    corpo_->setContentsMargins(0, 0, telaGrande ? largura : 0, 0);
    const int margem = 15;
    rodape_->setGeometry(margem, lista_->height() - 90 + 5, std::max(0, lista_->width() - 2 * margem), 80);
}

void PdvListagemPage::atualizar() {
    using namespace pdv_listagem_page;
    const PdvListagemController& c = *controller_;
    model_->setVendas(c.vendas());
    carregando_->setText(c.loadingReport() ? QStringLiteral("Gerando relatório")
                                           : QStringLiteral("Buscando ") + kNegociacoes.toLower());
    if (c.filtrando() || c.loadingReport())
        corpo_->setCurrentWidget(carregando_);
    else
        corpo_->setCurrentIndex(c.vendas().isEmpty() ? 0 : 1);
    const bool oculto = c.hideTotais();
    total_->setText(oculto ? QStringLiteral("R$ •••••") : DoubleExtension::money(c.valorTotalNegociacoes()));
    olho_->setVisible(c.exibirBotaoVisualizarTotais());
    olho_->setIcon(oculto ? AppIcons::visibilityOff(24, Qt::black) : AppIcons::visibility(24, Qt::black));
    exportar_->setVisible(!c.vendas().isEmpty() && !oculto);
    dispor();
}

QCoro::Task<> PdvListagemPage::filtrar() {
    QPointer<PdvListagemPage> self(this);
    auto c = controller_;
    std::exception_ptr falha;
    try {
        co_await c->filtrar(filtrosNaTela());
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

QCoro::Task<> PdvListagemPage::alternarTotais() {
    auto c = controller_;
    std::function<void()> alternar = [c] { c->toggleValoresTotaisNegociacoes(); };
    co_await VisualizacaoTotaisCaixa::validaPermissaoUsuarioVerTotais(
        this, app_, c->hideTotais(),
        QStringLiteral("Permissão concedida ao acessar os valores totalizados na tela de \"Buscar negociações\"."),
        std::move(alternar));
}

QCoro::Task<> PdvListagemPage::exportar(bool pdf) {
    QPointer<PdvListagemPage> self(this);
    auto c = controller_;
    std::exception_ptr falha;
    try {
        if (pdf)
            co_await c->exportarParaPdf();
        else
            co_await c->exportarParaCsv(exportar_);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

QCoro::Task<> PdvListagemPage::abrirResumo(int linha) {
    if (linha < 0 || linha >= controller_->vendas().size()) co_return;
    const VendaSimpleDto& venda = controller_->vendas()[linha];
    QPointer<PdvListagemPage> self(this);
    const QVariantMap argumentos{{QStringLiteral("idVenda"), venda.base ? venda.base->id : QString()}};
    co_await fontes_.abrirRota(QStringLiteral("/pdv/pdv_venda_resumo"), argumentos);
    // Whatever the summary did to the sale shows as it now is.
    if (self) co_await self->filtrar();
}
