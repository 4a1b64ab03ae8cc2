/*
 * Shows the checkout's side drawer and runs the entry the operator touches. The rows come from
 * item lists computed from the controller, the sale and the app, and the column is rebuilt as a
 * whole when one of them signals a change; signals that arrive together are gathered into one
 * rebuild on the next turn of the event loop. A touch first records its position in the menu and
 * then starts the row's action, which runs as a coroutine through a common runner. The menu or the
 * controller may go away while a dialog is open, so the coroutines hold guarded pointers and test
 * them.
 */
#include "app/modules/pdv/components/menu_lateral_widget.h"

#include <algorithm>

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScroller>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/components/atendente_conferencia/atendente_conferencia_dialog.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_justificativa_nfce_offline_dialog.h"
#include "app/modules/pdv/components/status_sincronizacao_caixa.h"
#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/time/clock.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/scroll_area.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/plugins/fullscreen_plugin.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kLarguraMenuLateral = 350;

// A row of the menu: it records where it was pressed before its action runs, so the
// customer and location menus open at the touched point.
class LinhaMenuLateral : public QFrame {
public:
    // The callback may be empty. It receives the point of the press in screen coordinates.
    LinhaMenuLateral(std::function<void(QPoint)> pressionada, QWidget* parent = nullptr)
        : QFrame(parent), pressionada_(std::move(pressionada)) {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(48);
    }

protected:
    // Keeps the global position, because the row itself may be scrolled or replaced before a menu
    // opens at that point.
    void mousePressEvent(QMouseEvent* event) override {
        posicao_ = event->globalPosition().toPoint();
        QFrame::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        // The action runs on release, and only if the pointer is still over the row, so sliding
        // off gives it up. A press at (100, 200) released at (104, 203) reports (100, 200). The
        // callback comes last, so nothing of the row is used after it.
        if (isEnabled() && rect().contains(event->position().toPoint()) && pressionada_) pressionada_(posicao_);
    }

private:
    std::function<void(QPoint)> pressionada_;
    QPoint posicao_;
};

// Rows given this list are hidden from an operator with any other function; a row given no list is
// open to everyone.
const QList<EnumFuncaoOperador> kCaixaAdminGerente{EnumFuncaoOperador::caixa, EnumFuncaoOperador::admin,
                                                   EnumFuncaoOperador::gerente};

}  // namespace

// The menu is filled by its constructor, before the route is launched. The awaitable answer is
// that of the route, which the menu later finds among its parents in order to close itself.
RouteResult MenuLateralWidget::show(QWidget* context, Partes partes) {
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("MenuLateralRoute"));
    auto* menu = new MenuLateralWidget(std::move(partes));
    route->setEndDrawer(menu, kLarguraMenuLateral);
    return DialogRoute::launch(route);
}

// Builds the parts that stay: the header with its two buttons and the scroll area. What depends on
// the sale goes into `coluna_`, which montar() empties and fills.
MenuLateralWidget::MenuLateralWidget(Partes partes, QWidget* parent) : QWidget(parent), p_(std::move(partes)) {
    setObjectName(QStringLiteral("MenuLateralWidget"));
    setAttribute(Qt::WA_StyledBackground);
    // Selected by object name, so the white background applies to the menu alone and is not
    // inherited by the widgets inside it.
    setStyleSheet(QStringLiteral("#MenuLateralWidget { background: white; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 15);
    layout->setSpacing(0);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->setContentsMargins(15, 10, 5, 10);
    auto* titulo = new QLabel(QStringLiteral("Menu"), this);
    titulo->setFont(AppTheme::current().font(20, QFont::DemiBold));
    cabecalho->addWidget(titulo, 1);
    auto* telaCheia = new QToolButton(this);
    telaCheia->setObjectName(QStringLiteral("Btn tela cheia"));
    telaCheia->setIcon(AppIcons::monitor(22, AppTheme::onSurface()));
    telaCheia->setToolTip(QStringLiteral("Entrar/Sair do modo de tela cheia (F11)"));
    telaCheia->setAutoRaise(true);
    connect(telaCheia, &QToolButton::clicked, this, [] { FullscreenPlugin::instance().toggle(); });
    cabecalho->addWidget(telaCheia);
    auto* fecharMenu = new QToolButton(this);
    fecharMenu->setObjectName(QStringLiteral("Btn fechar"));
    fecharMenu->setIcon(AppIcons::close(24, AppTheme::onSurface()));
    fecharMenu->setToolTip(QStringLiteral("Fechar o menu"));
    fecharMenu->setAutoRaise(true);
    connect(fecharMenu, &QToolButton::clicked, this, [this] { fechar(); });
    cabecalho->addWidget(fecharMenu);
    layout->addLayout(cabecalho);

    // The scrolled content is a widget apart, so a rebuild leaves the header and the scroll area
    // in place.
    conteudo_ = new QWidget;
    conteudo_->setObjectName(QStringLiteral("MenuLateralConteudo"));
    coluna_ = new QVBoxLayout(conteudo_);
    coluna_->setContentsMargins(0, 0, 0, 0);
    coluna_->setSpacing(0);
    QScrollArea* scroll = newScrollArea(conteudo_, this);
    scroll->setObjectName(QStringLiteral("MenuLateralScroll"));
    // A touch-screen counter has no wheel: the lower entries are reached by dragging the list.
    // A finger the list leaves unhandled arrives as a held left button, so one grab serves both
    // (a second grab would replace the first). A tap that does not move still reaches its entry.
    QScroller::grabGesture(scroll->viewport(), QScroller::LeftMouseButtonGesture);
    layout->addWidget(scroll, 1);

    montar();
}

// An empty list admits everyone, and without an operator nothing is hidden. Otherwise the
// operator's function must be in the list: with caixa, admin and gerente listed, a gerente sees
// the row and an operator of another function does not.
bool MenuLateralWidget::visivelParaOperador(const QList<EnumFuncaoOperador>& acesso,
                                            const std::optional<OperadorDto>& operador) {
    return acesso.isEmpty() || !operador || acesso.contains(operador->funcao);
}

// Asks for a rebuild without doing it at once. If one change of the sale sends five signals, the
// first sets the timer and the other four return here, so the menu is built once. It also means
// the rows are not replaced in the middle of the signal that asked for it.
void MenuLateralWidget::agendarMontagem() {
    if (montagemAgendada_) return;
    montagemAgendada_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a change signalled while it runs schedules another one
        // instead of being lost.
        montagemAgendada_ = false;
        montar();
    });
}

// Follows the current stores and rebuilds the column from them. It runs once from the constructor
// and afterwards through agendarMontagem().
void MenuLateralWidget::montar() {
    // Without a controller there is nothing to read: the connections are dropped and the rows
    // already shown stay as they are.
    if (!p_.controller) {
        for (const QMetaObject::Connection& c : std::as_const(conexoes_)) disconnect(c);
        conexoes_.clear();
        return;
    }
    // The sale may have been replaced (a cancelled operation): follow the new one.
    for (const QMetaObject::Connection& c : std::as_const(conexoes_)) disconnect(c);
    // Emptied before connecting again; otherwise every rebuild would add another set of
    // connections and the handler would run more often each time.
    conexoes_.clear();
    conexoes_ << connect(p_.controller, &ObservableStore::changed, this, &MenuLateralWidget::agendarMontagem)
              << connect(p_.controller->venda().get(), &ObservableStore::changed, this,
                         &MenuLateralWidget::agendarMontagem);
    // These values decide which rows, chips and colours appear, so a change in them has to rebuild
    // the menu as well. Without an app the menu follows the controller and the sale alone.
    if (p_.app) {
        conexoes_ << connect(p_.app, &AppController::customizacaoAppChanged, this, &MenuLateralWidget::agendarMontagem)
                  << connect(p_.app, &AppController::nfeConfigDtoChanged, this, &MenuLateralWidget::agendarMontagem)
                  << connect(p_.app, &AppController::configMesasComandasChanged, this,
                             &MenuLateralWidget::agendarMontagem)
                  << connect(p_.app, &AppController::operadorChanged, this, &MenuLateralWidget::agendarMontagem)
                  << connect(p_.app, &AppController::permissoesChanged, this, &MenuLateralWidget::agendarMontagem)
                  << connect(p_.app, &AppController::quantidadeDeliveriesAguardandoChanged, this,
                             &MenuLateralWidget::agendarMontagem);
    }

    while (QLayoutItem* antigo = coluna_->takeAt(0)) {
        // Deletion is deferred, because a row may still be inside its own mouse event. Spacers and
        // stretches have no widget, and for them only the layout item is freed.
        if (QWidget* w = antigo->widget()) w->deleteLater();
        delete antigo;
    }
    PdvController& c = *p_.controller;
    // The synchronisation status needs the app for its data, and is left out for deliveries and
    // when the centralised base is off.
    if (!c.isDelivery() && BaseCentralizadaState::ativada() && p_.app)
        coluna_->addWidget(new StatusSincronizacaoCaixa(p_.app->baseCentralizada().toDto(), conteudo_));
    coluna_->addSpacing(15);
    coluna_->addWidget(groupItens(QStringLiteral("Negociação"), itensNegociacao()));
    const std::optional<OperadorDto> operador = p_.app ? p_.app->operador() : std::nullopt;
    // The whole group is withheld from other functions, heading included; hiding its rows alone
    // would leave an empty title.
    if (c.notaFiscalConfigurada() && visivelParaOperador(kCaixaAdminGerente, operador))
        coluna_->addWidget(groupItens(QStringLiteral("Nota Fiscal"), itensNotaFiscal()));
    // Without an app the operator is not known to be an attendant, so the group is shown.
    if (!(p_.app && p_.app->operadorAtendente()))
        coluna_->addWidget(groupItens(QStringLiteral("Outras operações"), itensOutrasOperacoes()));
    coluna_->addWidget(groupItens(QStringLiteral("Opções"), itensOpcoes()));
    coluna_->addStretch();
}

// Draws a dividing line, the heading and then the rows the operator may see. The heading is added
// before the rows are filtered, so a group whose rows are all hidden would still show its title;
// montar() therefore decides on whole groups first.
QWidget* MenuLateralWidget::groupItens(const QString& titulo, const QList<Item>& itens) {
    auto* grupo = new QWidget(conteudo_);
    grupo->setObjectName(QStringLiteral("Grupo ") + titulo);
    auto* layout = new QVBoxLayout(grupo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* divisor = new QFrame(grupo);
    divisor->setFrameShape(QFrame::HLine);
    divisor->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
    layout->addWidget(divisor);
    layout->addSpacing(15);
    auto* cabecalho = new QLabel(titulo, grupo);
    cabecalho->setFont(AppTheme::current().font(16, QFont::DemiBold));
    cabecalho->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(cabecalho);
    const std::optional<OperadorDto> operador = p_.app ? p_.app->operador() : std::nullopt;
    for (const Item& i : itens) {
        if (i.label.isEmpty()) {  // the separator inside "Negociação"
            layout->addSpacing(15);
            auto* linha = new QFrame(grupo);
            linha->setFrameShape(QFrame::HLine);
            linha->setStyleSheet(QStringLiteral("color: #e0e0e0;"));
            layout->addWidget(linha);
            layout->addSpacing(15);
            continue;
        }
        // Rows out of the operator's reach are not created at all, while disabled ones are created
        // and greyed out.
        if (visivelParaOperador(i.acesso, operador)) layout->addWidget(item(i));
    }
    layout->addSpacing(15);
    return grupo;
}

// Turns one item into a row with its label and, when they are filled in, a chip and a value on the
// right.
QWidget* MenuLateralWidget::item(const Item& i) {
    QPointer<MenuLateralWidget> self(this);
    // Copied, because the item belongs to a temporary list that is gone by the time the row is
    // touched.
    std::function<void()> acao = i.acao;
    auto* linha = new LinhaMenuLateral([self, acao](QPoint posicao) {
        if (!self) return;
        // Stored before the action starts, since the customer and location actions read it as
        // their first step.
        self->tapPosition_ = posicao;
        if (acao) acao();
    });
    // Without a key the name comes from the label, as in "MenuLateral Sangria". Changing the label
    // of such a row therefore changes its object name too.
    linha->setObjectName(i.key.isEmpty() ? QStringLiteral("MenuLateral ") + i.label : i.key);
    linha->setProperty("label", i.label);
    linha->setEnabled(i.enable);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(15, 8, 15, 8);
    const QColor desabilitado = AppTheme::lightGrey();
    // Disabled wins over red: a delete entry that cannot be used is grey like the others.
    const QColor cor = !i.enable ? desabilitado : i.vermelho ? AppTheme::error() : AppTheme::onSurface();
    auto* label = new QLabel(i.label, linha);
    label->setFont(AppTheme::current().font(15, i.negrito ? QFont::DemiBold : QFont::Normal));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(cor.name()));
    layout->addWidget(label);
    if (!i.labelChip.isEmpty()) {
        auto* chip = new QLabel(i.labelChip, linha);
        chip->setObjectName(QStringLiteral("LabelChip"));
        // The chip takes the colour chosen in the app's customisation, which is one reason why a
        // change of it rebuilds the menu.
        const QColor fundo = p_.app ? p_.app->customizacaoApp().primaryColor : AppTheme::onSurface();
        chip->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 8px; padding: 1px 6px;"
                                           "font-size: 10px;")
                                .arg(fundo.name()));
        layout->addWidget(chip);
    }
    layout->addStretch(1);
    if (!i.subtitle.isEmpty()) {
        auto* valor = new QLabel(i.subtitle, linha);
        valor->setObjectName(QStringLiteral("Subtitle"));
        valor->setWordWrap(true);
        // Limits the value so that a long name or note wraps instead of pushing the label out of
        // the drawer.
        valor->setMaximumWidth(170);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = AppTheme::current().font(12, i.negrito ? QFont::DemiBold : QFont::Normal);
        valor->setFont(f);
        valor->setStyleSheet(QStringLiteral("color: %1;").arg((i.enable ? AppTheme::muted() : desabilitado).name()));
        // Leaves room for three lines and a small margin: with a line spacing of 15 the limit is
        // 47. Longer text is cut off at the bottom.
        valor->setMaximumHeight(valor->fontMetrics().lineSpacing() * 3 + 2);
        // A wrapping label asks for less than its line: a value that fits the column (such as
        // "Não selecionado") keeps to one line in the narrow upright drawer too.
        valor->setMinimumWidth(std::min(valor->maximumWidth(), valor->fontMetrics().horizontalAdvance(i.subtitle) + 1));
        layout->addWidget(valor);
    }
    return linha;
}

// The common way in for the rows' coroutines, with the menu as the widget they run for.
void MenuLateralWidget::executar(std::function<QCoro::Task<>()> acao) { AcaoPdv::executar(this, std::move(acao)); }

// Makes a row action from a controller method that takes nothing and returns no answer. The
// controller is looked up when the row is touched, not when the row is built.
std::function<void()> MenuLateralWidget::acaoControlador(QCoro::Task<> (PdvController::*metodo)()) {
    return [this, metodo] {
        QPointer<PdvController> controller(p_.controller);
        executar([controller, metodo]() -> QCoro::Task<> {
            // If the controller is gone when the coroutine starts, the touch does nothing.
            if (!controller) co_return;
            // QPointer does not offer ->*, so the plain pointer is taken out for the call. The
            // task gets a name before it is awaited, as the other actions here do.
            QCoro::Task<> tarefa = (controller.data()->*metodo)();
            co_await std::move(tarefa);
        });
    };
}

// The counterpart of acaoControlador() for methods that answer a bool: true closes the menu, false
// leaves it open, for example after the operator backs out.
std::function<void()> MenuLateralWidget::acaoQueFecha(QCoro::Task<bool> (PdvController::*metodo)()) {
    return [this, metodo] {
        QPointer<PdvController> controller(p_.controller);
        QPointer<MenuLateralWidget> menu(this);
        executar([controller, menu, metodo]() -> QCoro::Task<> {
            if (!controller) co_return;
            QCoro::Task<bool> tarefa = (controller.data()->*metodo)();
            const bool fechar = co_await std::move(tarefa);
            // The menu may have been closed by other means during the wait, so it is tested again
            // before use.
            if (fechar && menu) menu->fechar();
        });
    };
}

// Climbs from the parent to the nearest dialog route and closes that one, without an answer.
// Outside a route the loop runs out and nothing happens.
void MenuLateralWidget::fechar() {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* route = qobject_cast<DialogRoute*>(w)) {
            route->closeRoute();
            return;
        }
}

// Lists the entries of the sale: first what acts on it as a whole, then, below the separator, its
// own values with the current one at the right. Several rows exist only for a table or tab, others
// only for a counter sale.
QList<MenuLateralWidget::Item> MenuLateralWidget::itensNegociacao() {
    PdvController* c = p_.controller;
    const std::shared_ptr<VendaStore> venda = c->venda();
    // A sale with changes blocks the entries that would leave it for another one; it must be
    // finished or cancelled first.
    const bool inalterada = !venda->alterada();
    const bool atendimento = c->isAtendimento();
    QList<Item> itens;
    Item buscar{QStringLiteral("Buscar ") + QStringLiteral("Negociações").toLower(),
                acaoControlador(&PdvController::buscarVendasOptionMenu), kCaixaAdminGerente};
    buscar.enable = inalterada && !atendimento;
    itens << buscar;
    // An order copied into the sale closes the menu.
    Item ultimas{QStringLiteral("Últimas ") + QStringLiteral("Negociações").toLower(),
                 acaoQueFecha(&PdvController::ultimasNegociacoesOptionMenu), kCaixaAdminGerente};
    // The chip appears from one sale on: 3 gives "3", while zero or an unknown count gives no
    // chip.
    if (c->qtdVendasCliente() && *c->qtdVendasCliente() >= 1) ultimas.labelChip = QString::number(*c->qtdVendasCliente());
    itens << ultimas;
    if (c->visibleFinalizarAtendimentos()) {
        Item finalizar{QStringLiteral("Finalizar atendimentos"),
                       acaoControlador(&PdvController::finalizarAtendimentosOptionMenu), kCaixaAdminGerente};
        finalizar.enable = inalterada && c->isNegociacao();
        itens << finalizar;
    }
    if (atendimento) {
        Item excluir{QStringLiteral("Excluir ") + QStringLiteral("Negociação").toLower(),
                     [this, c] {
                         QPointer<PdvController> controller(c);
                         QPointer<MenuLateralWidget> menu(this);
                         // The dialogs interface is copied into the coroutine, so it is not read
                         // from the menu after the wait.
                         executar([controller, menu, dialogos = p_.dialogos]() -> QCoro::Task<> {
                             if (!controller || !menu) co_return;
                             QCoro::Task<VendaDto> exclusao = controller->excluirNegociacao(menu, controller->venda()->toDto());
                             const VendaDto registro = co_await std::move(exclusao);
                             // A cancelled table or tab is gone: back to the grid, with the
                             // screens it was opened from still under it.
                             if (menu && registro.vendaCancelada.value_or(false) && dialogos)
                                 dialogos->voltarPara(QStringLiteral("/mesas_comandas/"));
                         });
                     },
                     kCaixaAdminGerente};
        excluir.enable = c->enabledExcluirNegociacao();
        excluir.vermelho = true;
        excluir.key = QStringLiteral("BtnExcluirNegociacaoMenuLateral");
        itens << excluir;
    }
    // Enabled in exactly the opposite case of `inalterada`: there is something to cancel only once
    // the sale has changed.
    Item cancelar{QStringLiteral("Cancelar operação"), acaoControlador(&PdvController::cancelarOperacaoOptionMenu)};
    cancelar.enable = venda->alterada();
    itens << cancelar;
    // Without a configuration both flags are false, and neither the transfer nor the location
    // entry appears.
    const bool mesas = c->configMesasComandas() &&
                       c->configMesasComandas()->tipoAtendimento == EnumTipoAtendimentoConfig::mesas;
    const bool comandas = c->configMesasComandas() &&
                          c->configMesasComandas()->tipoAtendimento == EnumTipoAtendimentoConfig::comandas;
    if (atendimento && mesas) {
        Item transferir{QStringLiteral("Transferir produtos"), acaoControlador(&PdvController::transferirProdutosOptionMenu)};
        // Items can be moved only from an unchanged sale that still has at least one item that is
        // not cancelled.
        transferir.enable = inalterada && !venda->itensNaoCancelados().isEmpty();
        transferir.key = QStringLiteral("BtnTransferirProdutosMenuLateral");
        itens << transferir;
    }
    itens << Item{};  // the gap, line and gap before the sale's own values

    Item cliente{QStringLiteral("Cliente"), [this, c] {
                     QPointer<PdvController> controller(c);
                     // Copied before the coroutine starts, so a later touch that overwrites the
                     // member does not move this menu.
                     const QPoint posicao = tapPosition_;
                     executar([controller, posicao]() -> QCoro::Task<> {
                         if (!controller) co_return;
                         QCoro::Task<> menu = controller->clienteOptionMenu(posicao);
                         co_await std::move(menu);
                     });
                 }};
    const bool temCliente = venda->cliente() != nullptr;
    // A customer without a name also reads "Não selecionado", but the row is bold, because the
    // weight depends on the customer being there and not on the name.
    cliente.subtitle = temCliente && !venda->cliente()->nome().isEmpty() ? venda->cliente()->nome()
                                                                          : QStringLiteral("Não selecionado");
    cliente.negrito = temCliente;
    itens << cliente;
    if (atendimento && comandas) {
        Item localizacao{QStringLiteral("Localização"), [this, c] {
                             QPointer<PdvController> controller(c);
                             const QPoint posicao = tapPosition_;
                             executar([controller, posicao]() -> QCoro::Task<> {
                                 if (!controller) co_return;
                                 QCoro::Task<> menu = controller->localizacaoComandaMenu(posicao);
                                 co_await std::move(menu);
                             });
                         }};
        const QString local = venda->atendimento() ? venda->atendimento()->localizacao() : QString();
        // The location is shown as a table: "12" becomes "Mesa 12".
        localizacao.subtitle = local.isEmpty() ? QStringLiteral("Não selecionado") : QStringLiteral("Mesa ") + local;
        localizacao.negrito = !local.isEmpty();
        itens << localizacao;
    }
    Item desconto{QStringLiteral("Desconto na venda"), acaoControlador(&PdvController::descontoGlobalOptionMenu)};
    // With every item cancelled there is no amount to discount from, so the entry is disabled.
    desconto.enable = !venda->itensNaoCancelados().isEmpty();
    // Written with the Brazilian decimal comma and two places whatever the system's locale: 7.5
    // becomes "7,50%".
    desconto.subtitle = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(venda->descontoPercentual(), 'f', 2) +
                        QStringLiteral("%");
    desconto.negrito = venda->temDesconto();
    itens << desconto;
    Item observacao{QStringLiteral("Observação"), [this] {
                        QPointer<PdvController> controller(p_.controller);
                        QPointer<MenuLateralWidget> menu(this);
                        executar([controller, menu]() -> QCoro::Task<> {
                            if (!controller || !menu) co_return;
                            QCoro::Task<> dialogo = controller->observacaoVendaOptionMenu();
                            co_await std::move(dialogo);
                        });
                    }};
    observacao.subtitle = venda->observacao();
    // A note made of spaces counts as none for the weight of the row.
    observacao.negrito = !venda->observacao().trimmed().isEmpty();
    itens << observacao;
    // Payments and returns are offered only for a counter sale, not for a delivery, a table or a
    // tab.
    if (!c->isDelivery() && !atendimento) {
        // Instalments chosen close the menu.
        Item recebimentos{QStringLiteral("Recebimentos"), acaoQueFecha(&PdvController::recebimentosOptionMenu)};
        itens << recebimentos;
        Item devolucao{QStringLiteral("Devolução"), [this, c] {
                           QPointer<PdvController> controller(c);
                           QPointer<MenuLateralWidget> menu(this);
                           executar([controller, menu]() -> QCoro::Task<> {
                               if (!controller) co_return;
                               QCoro::Task<> devolucao = controller->devolucaoOptionMenu();
                               co_await std::move(devolucao);
                               // The menu closes whenever the return ends normally, since this
                               // method gives no answer to decide by. An exception skips this line
                               // and leaves the menu open.
                               if (menu) menu->fechar();
                           });
                       }};
        itens << devolucao;
    }
    if (atendimento) {
        // For a table or tab the service charges, printing and the check take the place of
        // payments and returns.
        Item taxas{QStringLiteral("Taxas de serviço"), acaoControlador(&PdvController::taxasServicoOptionMenu),
                   kCaixaAdminGerente};
        taxas.subtitle = DoubleExtension::money(venda->valorTotalTaxas());
        itens << taxas;
        Item imprimir{QStringLiteral("Imprimir"), acaoControlador(&PdvController::imprimirOptionMenu)};
        imprimir.enable = c->enableOpcaoImprimir();
        itens << imprimir;
        Item conferencia{QStringLiteral("Visualizar conferência"), [this, c] {
                             QPointer<PdvController> controller(c);
                             QPointer<MenuLateralWidget> menu(this);
                             executar([controller, menu]() -> QCoro::Task<> {
                                 if (!controller || !menu) co_return;
                                 QCoro::Task<> dialogo = AtendenteConferenciaDialog::show(menu, controller->venda());
                                 co_await std::move(dialogo);
                             });
                         }};
        // Follows the same condition as printing, so the two entries are enabled and disabled
        // together.
        conferencia.enable = c->enableOpcaoImprimir();
        itens << conferencia;
    }
    return itens;
}

QList<MenuLateralWidget::Item> MenuLateralWidget::itensNotaFiscal() {
    PdvController* c = p_.controller;
    QList<Item> itens;
    itens << Item{QStringLiteral("Configurações de nota fiscal"),
                  [this, c] {
                      QPointer<PdvController> controller(c);
                      executar([controller]() -> QCoro::Task<> {
                          if (!controller) co_return;
                          QCoro::Task<> pagina = controller->configuracoesNfceOptionMenu();
                          co_await std::move(pagina);
                      });
                  },
                  kCaixaAdminGerente};
    // Has no access list of its own; the limit comes from montar(), which shows this group only to
    // the three functions.
    Item contingencia{QStringLiteral("Contingência offline"), [this, c] {
                          QPointer<PdvController> controller(c);
                          QPointer<MenuLateralWidget> menu(this);
                          executar([controller, menu]() -> QCoro::Task<> {
                              if (!controller || !menu) co_return;
                              QCoro::Task<> alternancia = alternarContingenciaOffline(QPointer<QWidget>(menu.data()), controller);
                              co_await std::move(alternancia);
                          });
                      }};
    // The chip follows the app's offline mode, while the action decides by the date in the
    // configuration.
    if (p_.app && p_.app->modoOffline()) contingencia.labelChip = QStringLiteral("Habilitado");
    itens << contingencia;
    if (c->notaFiscalHabilitada() && c->notaFiscalConfigurada()) {
        Item cpfCnpj{QStringLiteral("CPF/CNPJ na nota"), acaoControlador(&PdvController::cpfCnpjNotaOptionMenu),
                     kCaixaAdminGerente};
        // The document can be typed in only while the sale has no customer.
        cpfCnpj.enable = !c->venda()->cliente();
        cpfCnpj.subtitle = c->venda()->cpfCnpjNotaFiscal();
        // Bold marks that a document has been filled in, as it does for the other values of the
        // sale.
        cpfCnpj.negrito = !cpfCnpj.subtitle.isEmpty();
        itens << cpfCnpj;
    }
    return itens;
}

// Cash operations, enabled only while the sale is unchanged and is not a table or tab. One flag
// covers the four rows, so they change together.
QList<MenuLateralWidget::Item> MenuLateralWidget::itensOutrasOperacoes() {
    PdvController* c = p_.controller;
    const bool habilitado = !c->venda()->alterada() && !c->isAtendimento();
    QList<Item> itens{
        {QStringLiteral("Sangria"), acaoControlador(&PdvController::sangriaOptionMenu), kCaixaAdminGerente},
        {QStringLiteral("Suprimento"), acaoControlador(&PdvController::suprimentoOptionMenu), kCaixaAdminGerente},
        {QStringLiteral("Buscar sangrias/suprimentos"), acaoControlador(&PdvController::buscarSangriaSuprimentoOptionMenu),
         kCaixaAdminGerente},
        {QStringLiteral("Totais em caixa"), acaoControlador(&PdvController::totaisEmCaixaOptionMenu), kCaixaAdminGerente}};
    // The index depends on the order of the list above: 3 is "Totais em caixa". A row inserted
    // before it would take over this key.
    itens[3].key = QStringLiteral("BtnTotaisCaixa");
    for (Item& i : itens) i.enable = habilitado;
    return itens;
}

// Lists the entries that do not depend on the state of the sale, so they remain enabled while it
// is being changed.
QList<MenuLateralWidget::Item> MenuLateralWidget::itensOpcoes() {
    PdvController* c = p_.controller;
    QList<Item> itens;
    itens << Item{QStringLiteral("Customização PDV"), acaoControlador(&PdvController::customizacaoPDVOptionMenu)};
    itens << Item{QStringLiteral("Número de atendimento"), acaoControlador(&PdvController::numeroAtendimentoOptionMenu),
                  {EnumFuncaoOperador::admin, EnumFuncaoOperador::gerente, EnumFuncaoOperador::caixa}};
    itens << Item{QStringLiteral("Abrir gaveta"), acaoControlador(&PdvController::abrirGavetaOptionMenu), kCaixaAdminGerente};
    // The fiscal menu needs both conditions, and a missing app leaves it out.
    if (p_.app && p_.app->isPAFNFCe() && p_.app->PAFNFCeCredenciado())
        itens << Item{QStringLiteral("Menu fiscal"), acaoControlador(&PdvController::menuFiscal)};
    // Leaving answers a bool that is not needed here, so the call is written out:
    // acaoControlador() does not accept such a method, and acaoQueFecha() would close the menu on
    // true.
    Item sair{QStringLiteral("Sair"), [this, c] {
                  QPointer<PdvController> controller(c);
                  executar([controller]() -> QCoro::Task<> {
                      if (!controller) co_return;
                      QCoro::Task<bool> saida = controller->sairCaixaOptionMenu();
                      co_await std::move(saida);
                  });
              }};
    sair.vermelho = true;
    itens << sair;
    return itens;
}

// Switches offline contingency to its other state, telling the current one by whether the entry
// date is valid. The controller is used before the first test, so the caller must have checked it,
// as the menu's entry does.
QCoro::Task<> MenuLateralWidget::alternarContingenciaOffline(QPointer<QWidget> menu, QPointer<PdvController> controller) {
    // A reference into the controller, read only before the first wait; afterwards the controller
    // may be gone or its configuration replaced.
    const std::optional<NfeConfigDto>& config = controller->nfeConfig();
    if (!config || !config->dataHoraEntradaEmContingencia.isValid()) {
        // The dialog opens with the last justification stored, or empty when there is no
        // configuration.
        QCoro::Task<std::optional<QString>> dialogo =
            InformarJustificativaNfceOfflineDialog::show(menu, config ? config->justificativaContingenciaNfce : QString());
        const std::optional<QString> justificativa = co_await std::move(dialogo);
        // Without an answer contingency stays off. With one, the moment of entry is taken now,
        // after the dialog, and not when it was opened.
        if (justificativa && controller) controller->atualizarNfcConfingenciaOffline(Clock::current().now(), *justificativa);
        co_return;
    }
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DESABILITAR");
    QCoro::Task<bool> pergunta =
        ConfirmDialog::confirm(menu, QStringLiteral("Desabilitar contingência offline?"), QString(), opcoes);
    const bool desabilitar = co_await std::move(pergunta);
    // The invalid date and the empty text mark contingency as off; the test at the top reads an
    // invalid date that way.
    if (desabilitar && controller) controller->atualizarNfcConfingenciaOffline(QDateTime(), QString());
}
