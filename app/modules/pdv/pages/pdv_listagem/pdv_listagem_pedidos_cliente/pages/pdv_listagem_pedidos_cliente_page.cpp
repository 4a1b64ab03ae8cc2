/*
 * Shows a customer's past orders as cards and hands a refreshed copy of one back to whoever opened
 * the page. The first show starts the controller's load, and each change it signals makes
 * atualizar rebuild the cards from its list. Copying asks for confirmation when lines would be
 * left out, completes the copy and passes it to the closing action. The coroutines hold their own
 * reference to the controller, since the page may be destroyed while they wait.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_pedidos_cliente/pages/pdv_listagem_pedidos_cliente_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_composicao_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/extensions/double_extension.h"

// Both actions may be left empty by the caller: opening a route then goes through the
// application's router, and closing pops this page with the copied sale as its result.
PdvListagemPedidosClientePage::PdvListagemPedidosClientePage(std::shared_ptr<PdvListagemPedidosClienteController> controller,
                                                             QString idCliente, Acoes acoes, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), idCliente_(std::move(idCliente)), acoes_(std::move(acoes)) {
    if (!acoes_.abrirRota)
        acoes_.abrirRota = [](const QString& rota, const QVariantMap& dados) { return Modular::instance().pushNamed(rota, dados); };
    if (!acoes_.fechar)
        acoes_.fechar = [](std::shared_ptr<VendaStore> venda) { Navigator::instance().popRoute(QVariant::fromValue(venda)); };
    setObjectName(QStringLiteral("PdvListagemPedidosClientePage"));
    // A QWidget subclass paints a style sheet background only with this attribute. The selector by
    // object name keeps the colour from being applied to the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PdvListagemPedidosClientePage { background: %1; }").arg(AppTheme::background().name()));
    auto* barra = new AppBarWidget(QStringLiteral("Últimas ") + QStringLiteral("Negociações").toLower());
    // The order of insertion matters: atualizar selects the empty notice as index 0 and the list
    // as index 1. The loading label is selected by pointer.
    corpo_ = new QStackedWidget;
    corpo_->addWidget(new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado.")));
    lista_ = new QScrollArea;
    lista_->setObjectName(QStringLiteral("Lista Pedidos"));
    lista_->setWidgetResizable(true);
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    corpo_->addWidget(lista_);
    carregando_ = new QLabel(QStringLiteral("Carregando pedidos"));
    carregando_->setObjectName(QStringLiteral("LoadWidget"));
    carregando_->setAlignment(Qt::AlignCenter);
    corpo_->addWidget(carregando_);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(barra);
    coluna->addWidget(corpo_, 1);
    // With the page as receiver, the connection ends when the page is destroyed, even if the
    // shared controller lives on.
    connect(controller_.get(), &PdvListagemPedidosClienteController::changed, this, &PdvListagemPedidosClientePage::atualizar);
    atualizar();
}

// A widget can be shown many times, for instance after being hidden; the flag limits the automatic
// load to the first.
void PdvListagemPedidosClientePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (carregado_) return;
    carregado_ = true;
    // The load starts from the event loop, after the show event has been handled. The timer is
    // bound to the page, so it does not fire once the page is gone.
    QTimer::singleShot(0, this, [this] { carregar(); });
}

QCoro::Task<> PdvListagemPedidosClientePage::carregar() {
    // This copy lives in the coroutine's frame and keeps the controller alive until the load ends,
    // even without the page.
    auto c = controller_;
    co_await ErrorDialog::showingFailure(this, c->load(idCliente_));
}

// Runs on each change of the controller and once from the constructor. While loading it only
// switches to the label, leaving the previous cards in place until there is a result to draw.
void PdvListagemPedidosClientePage::atualizar() {
    const PdvListagemPedidosClienteController& c = *controller_;
    if (c.loading()) {
        corpo_->setCurrentWidget(carregando_);
        return;
    }
    auto* conteudo = new QWidget;
    auto* col = new QVBoxLayout(conteudo);
    col->setContentsMargins(15, 15, 15, 15);
    col->setSpacing(10);
    int cartoes = 0;
    for (const VendaDto& pedido : c.vendas()) {
        // An order without any item has no card.
        if (pedido.itens.isEmpty()) continue;
        col->addWidget(cartao(pedido));
        ++cartoes;
    }
    col->addStretch(1);
    // The scroll area takes ownership and deletes the content it held before, so pointers to
    // earlier cards must not be kept.
    lista_->setWidget(conteudo);
    corpo_->setCurrentIndex(c.vendas().isEmpty() ? 0 : 1);
    (void)cartoes;
}

// Works on two views of the same order: a store built from the record, for the total and the drawn
// lines, and the record itself, for the controller's checks. Entry i of one is taken to be entry i
// of the other, so neither list may be filtered or sorted on its own.
QWidget* PdvListagemPedidosClientePage::cartao(const VendaDto& pedido) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("CardPedido"));
    card->setStyleSheet(QStringLiteral("#CardPedido { background: white; border-radius: 12px; }"));
    auto* col = new QVBoxLayout(card);
    auto* topo = new QHBoxLayout;
    // The finishing date is preferred, then the creation date; with neither, the label stays
    // empty.
    const QDateTime quando = pedido.dataHoraFinalizada.isValid()
                                 ? pedido.dataHoraFinalizada
                                 : (pedido.base ? pedido.base->dataHoraCriado : QDateTime());
    auto* data = new QLabel(quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    data->setStyleSheet(QStringLiteral("font-weight: 500;"));
    topo->addWidget(data, 1);
    const std::shared_ptr<VendaStore> venda = VendaStoreFactory::fromDto(pedido);
    auto* total = new QLabel(DoubleExtension::money(venda->valorTotalLiquidoItens()));
    total->setObjectName(QStringLiteral("TotalPedido"));
    total->setStyleSheet(QStringLiteral("font-weight: 700;"));
    topo->addWidget(total);
    col->addLayout(topo);
    // Groups are told apart by the address of the object their items share. For a pizza of two
    // halves the first inserts the address and is drawn, and the second finds it and is skipped.
    QSet<const void*> grupos;
    for (int i = 0; i < venda->itens().size() && i < pedido.itens.size(); ++i) {
        const auto& item = venda->itens()[i];
        const VendaItemDto& registro = pedido.itens[i];
        // Checked before the group is noted, so a cancelled first flavour does not hide the line:
        // the next one that is not cancelled draws it.
        if (item->cancelado()) continue;
        // Of a multi-flavour line only its first item is drawn, for the whole line.
        if (item->composicao) {
            if (grupos.contains(item->composicao.get())) continue;
            grupos.insert(item->composicao.get());
        }
        auto* linha = new QHBoxLayout;
        ResumoItemWidget::Opcoes opcoes;
        opcoes.riscado = controller_->riscado(registro);
        linha->addWidget(new ResumoItemWidget(item, opcoes), 1);
        const QString aviso = controller_->aviso(registro, pedido);
        if (!aviso.isEmpty()) {
            auto* icone = new QToolButton;
            icone->setObjectName(QStringLiteral("Aviso"));
            icone->setAutoRaise(true);
            icone->setToolTip(aviso);
            // The colour follows the wording: a warning that starts with "O prec" is a changed
            // price, and others, including the one about flavours, get the error colour. The
            // prefix matches because the text writes its cedilla as a mark after a plain c, so
            // rewording it changes the colour.
            const bool vermelho = !aviso.startsWith(QStringLiteral("O prec"));
            icone->setIcon(AppIcons::infoOutline(20, vermelho ? AppTheme::error() : AppTheme::warning()));
            QString texto = aviso;
            if (!vermelho)
                texto += QStringLiteral("\nAlteração no preço: ") + DoubleExtension::money(registro.valorUnitario) +
                         QStringLiteral(" - ") + DoubleExtension::money(item->valorUnitario());
            connect(icone, &QToolButton::clicked, icone, [icone, texto] {
                // The warning as the only entry of a popup at the icon, without waiting on it.
                auto* menu = new QMenu(icone);
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->addAction(texto)->setEnabled(false);
                menu->popup(icone->mapToGlobal(QPoint(0, icone->height())));
            });
            linha->addWidget(icone);
        }
        col->addLayout(linha);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* copiar = new QPushButton(AppIcons::contentPaste(18, AppTheme::onSurface()), QStringLiteral("COPIAR ITENS"));
    copiar->setObjectName(QStringLiteral("Btn Copiar Itens"));
    copiar->setFlat(true);
    // The order is captured by value, so the button does not depend on the controller's list,
    // which a new load may replace.
    connect(copiar, &QPushButton::clicked, this, [this, pedido] { copiarItens(pedido); });
    botoes->addWidget(copiar);
    auto* detalhes = new QPushButton(QStringLiteral("VER DETALHES"));
    detalhes->setObjectName(QStringLiteral("Btn Ver Detalhes"));
    detalhes->setFlat(true);
    const QString id = pedido.base ? pedido.base->id : QString();
    connect(detalhes, &QPushButton::clicked, this, [this, id] { toVendaResumo(id); });
    botoes->addWidget(detalhes);
    col->addLayout(botoes);
    return card;
}

// The order is a by-value parameter because the card that started the copy, and the record its
// button holds, may be deleted while the dialog is open.
QCoro::Task<> PdvListagemPedidosClientePage::copiarItens(VendaDto pedido) {
    QPointer<PdvListagemPedidosClientePage> self(this);
    auto c = controller_;
    // A coroutine cannot co_await inside a catch block, so the exception is kept here and shown
    // after it.
    std::exception_ptr falha;
    try {
        PdvListagemPedidosClienteController::VendaAtualizada params = c->atualizarVenda(pedido);
        const auto pendencia = PdvListagemPedidosClienteController::pendencia(params, c->apenasProdutosComEstoque());
        bool seguir = !pendencia;
        if (pendencia) {
            auto* rota = new DialogRoute(this);
            rota->setObjectName(QStringLiteral("PedidoIncompleto"));
            QPointer<DialogRoute> aberta(rota);
            DefaultDialogOptions opcoes;
            opcoes.title = QStringLiteral("Pedido incompleto");
            // With copyable items the dialog offers a cancel button and "CONTINUAR", which answers
            // true. With none it has only "OK", which answers false, so the copy stops there.
            opcoes.showCancelButton = pendencia->copiaveis > 0;
            const QString botao = pendencia->copiaveis > 0 ? QStringLiteral("CONTINUAR") : QStringLiteral("OK");
            const bool resposta = pendencia->copiaveis > 0;
            // The button holds a guarded pointer, so its action does nothing if the dialog is
            // already gone.
            opcoes.actions = QList<DialogAction>{DialogAction::textButton(botao, QStringLiteral("Btn ") + botao, [aberta, resposta] {
                if (aberta) aberta->closeRoute(resposta);
            })};
            auto* texto = new QLabel(pendencia->texto);
            texto->setWordWrap(true);
            rota->setCard(new DefaultDialog(texto, opcoes));
            const RouteAnswer dita = co_await DialogRoute::launch(rota);
            // A dialog closed without a value gives an empty answer, which counts as a refusal.
            seguir = dita && dita->toBool();
        }
        // The page may have been destroyed during the wait, and the closing action is one of its
        // members. The pointer is therefore tested before the copy is completed.
        if (seguir && self) {
            c->concluirCopia(params);
            const VendaDto copia = params.venda->toDto();
            ColetaDadosUtil::vendaCopiada(copia.valorTotal,
                                          copia.tipoVenda ? EnumTipoVendaHelper::descricao(*copia.tipoVenda) : QString(),
                                          copia.base ? copia.base->id : QString(), int(copia.itens.size()));
            // Comes last because the default action pops this page. By then the copy's data has
            // already been read and reported.
            acoes_.fechar(params.venda);
        }
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha && self) co_await ErrorDialog::show(self, falha);
}

// The id and the arguments belong to the coroutine's frame, so they remain valid until the opened
// route has answered.
QCoro::Task<> PdvListagemPedidosClientePage::toVendaResumo(QString idVenda) {
    const QVariantMap argumentos{{QStringLiteral("idVenda"), idVenda}, {QStringLiteral("podeExibirMenu"), false}};
    co_await acoes_.abrirRota(QStringLiteral("/pdv/pdv_venda_resumo"), argumentos);
}
