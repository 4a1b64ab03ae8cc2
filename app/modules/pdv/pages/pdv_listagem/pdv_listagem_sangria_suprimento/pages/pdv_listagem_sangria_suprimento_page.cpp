/*
 * Shows the filtered list of cash withdrawals and deposits with their balance, and leads the user
 * through exporting the list or cancelling an operation. The filter controllers hold what is
 * chosen on screen; filtrar gathers it and hands it to the shared controller, whose changed signal
 * brings atualizar to redraw from the controller's state. A click on a row opens its details, from
 * which cancelar checks, asks, authorises and runs the cancellation, and closing the details
 * searches again. The longer flows are coroutines that can outlive the widgets they started from,
 * so they hold guarded pointers and check them after waiting.
 */
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/pages/pdv_listagem_sangria_suprimento_page.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/modules/administrativo/dispositivo_cliente/repositories/dispositivo_cliente_repository_local.h"
#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/pdv/components/listagem_filtrada/listagem_filtrada_widget.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/components/dialog_motivo_cancelamento_sangria_suprimento.h"
#include "app/modules/pdv/pages/pdv_listagem/pdv_listagem_sangria_suprimento/components/operacoes_sangria_suprimento_model.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"
#include "app/shared/components/dialogs/stepper_loading/stepper_loading_dialog.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/double_extension.h"

namespace pdv_listagem_sangria_suprimento_page {

// Builds one field of the details dialog, a caption above its value. The key becomes the object
// name, by which the field can be found, while the value label inside is named "Valor" in each
// field.
QWidget* itemDetalhe(const QString& rotulo, const QString& valor, const QString& chave) {
    auto* item = new QWidget;
    item->setObjectName(chave);
    auto* coluna = new QVBoxLayout(item);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    auto* titulo = new QLabel(rotulo, item);
    titulo->setStyleSheet(QStringLiteral("font-weight: 500;"));
    coluna->addWidget(titulo);
    auto* texto = new QLabel(valor, item);
    texto->setObjectName(QStringLiteral("Valor"));
    texto->setWordWrap(true);
    // Caps the value at two lines of its font plus 2 pixels, so a long reason or note does not
    // stretch the dialog.
    texto->setMaximumHeight(texto->fontMetrics().lineSpacing() * 2 + 2);
    coluna->addWidget(texto);
    return item;
}

}  // namespace pdv_listagem_sangria_suprimento_page

// The order of construction matters: the export buttons and filters go into the options before the
// list widget is built from them, and the model and delegate need that widget's view.
PdvListagemSangriaSuprimentoPage::PdvListagemSangriaSuprimentoPage(
    std::shared_ptr<PdvListagemSangriaSuprimentoController> controller, Fontes fontes, AppController* appController,
    QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), fontes_(std::move(fontes)), app_(appController) {
    // The style sheet below selects by this name, so the background applies to the page and is not
    // inherited by its children.
    setObjectName(QStringLiteral("PdvListagemSangriaSuprimentoPage"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#PdvListagemSangriaSuprimentoPage { background: %1; }").arg(AppTheme::background().name()));
    ButtonWidgetOptions exportacao;
    exportacao.style = ButtonDefaultStyle::White;
    exportacao.key = QStringLiteral("Btn Exportar PDF");
    // The returned task is not kept: it starts at the call and runs on by itself, with its
    // failures shown inside exportar.
    exportarPdf_ = new ButtonWidget([this] { exportar(true); }, QStringLiteral("Exportar para PDF"), exportacao);
    exportacao.key = QStringLiteral("Btn Exportar CSV");
    exportarCsv_ = new ButtonWidget([this] { exportar(false); }, QStringLiteral("Exportar para CSV"), exportacao);
    exportarPdf_->setToolTip(QStringLiteral("Exportar relatório"));
    auto* vazio = new QLabel(QStringLiteral("Nenhum registro encontrado."));
    vazio->setObjectName(QStringLiteral("NenhumRegistroWidget"));
    vazio->setAlignment(Qt::AlignCenter);
    vazio->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(AppTheme::muted().name()));
    ListagemFiltradaWidget::Opcoes opcoes;
    opcoes.titulo = QStringLiteral("Sangrias e suprimentos");
    opcoes.vazio = vazio;
    opcoes.chaveLista = QStringLiteral("Lista Sangrias Suprimentos");
    opcoes.legendaTotal = QStringLiteral("Saldo das sangrias e suprimentos filtrados");
    opcoes.chaveTotal = QStringLiteral("Saldo");
    opcoes.exportacao = {exportarPdf_, exportarCsv_};
    opcoes.exportacaoNoCartao = true;
    // Creates the filter controllers that filtrosNaTela reads, so it has to run before any search.
    opcoes.filtros = filtros();
    opcoes.aplicarFiltros = [this] { filtrar(); };
    opcoes.app = app_;
    // Captures the controller's shared pointer rather than the page, so the callback keeps the
    // controller alive for as long as the list widget holds it.
    opcoes.totaisOcultos = [c = controller_] { return c->hideTotaisSangriaSuprimento(); };
    opcoes.alternarTotais = [c = controller_] { c->toggleVisualizarTotaisSangriaSuprimento(); };
    opcoes.textoPermissaoTotais =
        QStringLiteral("Permissão concedida ao acessar os valores totalizados na tela de \"Buscar sangria/suprimento\".");
    listagem_ = new ListagemFiltradaWidget(std::move(opcoes));
    model_ = new OperacoesSangriaSuprimentoModel(listagem_->lista());
    listagem_->lista()->setModel(model_);
    listagem_->lista()->setItemDelegate(new OperacaoSangriaSuprimentoDelegate(listagem_->lista()));
    connect(listagem_->lista(), &QListView::clicked, this, [this](const QModelIndex& index) { abrirDetalhes(index.row()); });
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(listagem_);
    connect(controller_.get(), &PdvListagemSangriaSuprimentoController::changed, this,
            &PdvListagemSangriaSuprimentoPage::atualizar);
    // Nothing has signalled a change yet, so the first drawing is asked for here; without it the
    // export buttons would keep their initial visibility.
    atualizar();
}

// Creates the filter controllers as children of the page and returns the widgets that show them.
// It starts with today, any status and any kind.
QList<QWidget*> PdvListagemSangriaSuprimentoPage::filtros() {
    periodo_ = new FiltroPeriodoController(this);
    periodo_->setHoje();
    // Chips carry plain integers; filtrosNaTela turns them back into the enum with getByValue, so
    // both sides must use the same enum.
    status_ = new FiltroOpcoesChipController(
        {{QStringLiteral("Concluídas"), int(EnumStatusOperacoesFiltradas::concluidas)},
         {QStringLiteral("Canceladas"), int(EnumStatusOperacoesFiltradas::canceladas)},
         {QStringLiteral("Qualquer"), int(EnumStatusOperacoesFiltradas::qualquer)}},
        int(EnumStatusOperacoesFiltradas::qualquer), this);
    tipo_ = new FiltroOpcoesChipController({{QStringLiteral("Sangrias"), int(EnumTipoOperacoesFiltradas::sangrias)},
                                            {QStringLiteral("Suprimentos"), int(EnumTipoOperacoesFiltradas::suprimentos)},
                                            {QStringLiteral("Qualquer"), int(EnumTipoOperacoesFiltradas::qualquer)}},
                                           int(EnumTipoOperacoesFiltradas::qualquer), this);
    operadorBusca_ = new OperadorBuscaWidgetController({}, this);
    // Who is not an administrator sees only his own operations.
    if (app_ && !app_->operadorAdmin() && app_->operador()) {
        // Fixes the search box on the logged operator and takes away the administrator's choice.
        // This is what the screen shows; the controller applies the same limit by itself when it
        // searches.
        operadorBusca_->setOperador(*app_->operador());
        operadorBusca_->setOperadorAdmin(false);
    }
    // The device filter counts as available only while the centralised database is active. The
    // application is held through a guarded pointer, since the callback may be asked after it is
    // gone.
    dispositivoBusca_ = new DispositivoBuscaWidgetController(
        [app = QPointer<AppController>(app_)] { return app && app->baseCentralizada().ativada(); },
        [dispositivos = fontes_.dispositivos] {
            // Without a device repository the search simply has nothing to offer.
            return dispositivos ? dispositivos->getAll() : QList<DispositivoClienteDto>();
        },
        {}, this);
    return {new FiltroPeriodoWidget(periodo_), new OperadorBuscaWidget(operadorBusca_, QStringLiteral("Usuário")),
            new DispositivoBuscaWidget(dispositivoBusca_), new FiltroOpcoesChipWidget(status_, QStringLiteral("Situação")),
            new FiltroOpcoesChipWidget(tipo_, QStringLiteral("Operações"))};
}

// Takes a snapshot of the choices on screen, so later changes to the filters do not touch a search
// already running.
PdvListagemSangriaSuprimentoController::Filtros PdvListagemSangriaSuprimentoPage::filtrosNaTela() const {
    PdvListagemSangriaSuprimentoController::Filtros f;
    // A missing start or end becomes a null date, which leaves that side of the period open.
    f.dataInicial = periodo_->dataHoraInicial().value_or(QDateTime());
    f.dataFinal = periodo_->fimDaConsulta().value_or(QDateTime());
    f.operador = operadorBusca_->operador();
    f.dispositivo = dispositivoBusca_->dispositivo();
    f.status = EnumStatusOperacoesFiltradasExtension::getByValue(status_->itemSelecionado())
                   .value_or(EnumStatusOperacoesFiltradas::qualquer);
    // The selected chip 1 gives suprimentos; a number outside 0 to 2 gives no value and falls back
    // to qualquer, which filters nothing out.
    f.tipo = EnumTipoOperacoesFiltradasExtension::getByValue(tipo_->itemSelecionado())
                 .value_or(EnumTipoOperacoesFiltradas::qualquer);
    return f;
}

// Loads permissions and runs the first search only when the page is first shown, not each time it
// reappears.
void PdvListagemSangriaSuprimentoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (carregado_) return;
    // Set before the timer fires, so a second show event in between does not queue another load.
    carregado_ = true;
    // Waits for the event loop, so the page is on screen before a search or an error dialog
    // starts. With the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        try {
            controller_->loadPermissoes();
        } catch (const std::exception& e) {
            // The dialog is not awaited, so a failure to load the permissions does not hold back
            // the search that follows.
            ErrorDialog::show(this, e);
        }
        filtrar();
    });
}

// Redraws everything from the controller's state and keeps none of its own, so it may be called at
// any time and any number of times.
void PdvListagemSangriaSuprimentoPage::atualizar() {
    const PdvListagemSangriaSuprimentoController& c = *controller_;
    model_->setOperacoes(c.operacoes());
    // The list is busy during a search as well as during a report; when both apply, the text about
    // the report is the one shown.
    listagem_->mostrar(c.filtrando() || c.loadingReport(),
                       c.loadingReport() ? QStringLiteral("Gerando relatório") : QStringLiteral("Buscando sangrias/suprimentos"),
                       c.operacoes().isEmpty());
    const bool oculto = c.hideTotaisSangriaSuprimento();
    listagem_->setTotal(c.valorTotalOperacoes(), oculto, c.exibirBotaoVisualizarTotais());
    // The reports carry the total, so while the totals are hidden the exports are hidden too;
    // otherwise exporting would reveal the amount. An empty list has nothing to export.
    const bool exportar = !c.operacoes().isEmpty() && !oculto;
    exportarPdf_->setVisible(exportar);
    exportarCsv_->setVisible(exportar);
}

QCoro::Task<> PdvListagemSangriaSuprimentoPage::filtrar() {
    // Kept in the coroutine's own frame, so the controller outlives the wait even if the page is
    // closed while the search runs.
    auto c = controller_;
    // The filters are read before the first wait, while the page certainly exists.
    co_await ErrorDialog::showingFailure(this, c->filtrar(filtrosNaTela()));
}

QCoro::Task<> PdvListagemSangriaSuprimentoPage::exportar(bool pdf) {
    auto c = controller_;
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited expression, and would export twice.
    QCoro::Task<> exportacao = pdf ? c->exportarParaPdf() : c->exportarParaCsv(exportarCsv_);
    co_await ErrorDialog::showingFailure(this, std::move(exportacao));
}

// Shows the details of one row and searches again once they close, so a cancellation made from
// them appears in the list.
QCoro::Task<> PdvListagemSangriaSuprimentoPage::abrirDetalhes(int linha) {
    using namespace pdv_listagem_sangria_suprimento_page;
    // The list may have been replaced by a shorter one since the row was drawn.
    if (linha < 0 || linha >= controller_->operacoes().size()) co_return;
    QPointer<PdvListagemSangriaSuprimentoPage> self(this);
    // A copy, because a search ending while the dialog is open replaces the controller's list and
    // would leave a reference dangling.
    const OperacaoSangriaSuprimento operacao = controller_->operacoes()[linha];
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(10);
    coluna->addWidget(itemDetalhe(QStringLiteral("Data:"), DateTimeExtension::formatted(operacao.dataHoraCriado()),
                                  QStringLiteral("Detalhe Data")));
    coluna->addWidget(itemDetalhe(QStringLiteral("Valor:"), DoubleExtension::money(operacao.dto.valor),
                                  QStringLiteral("Detalhe Valor")));
    // A reason or note made only of spaces counts as missing, and its field is left out.
    if (!operacao.dto.motivoExclusao.trimmed().isEmpty())
        coluna->addWidget(itemDetalhe(QStringLiteral("Motivo:"), operacao.dto.motivoExclusao, QStringLiteral("Detalhe Motivo")));
    if (!operacao.dto.observacao.trimmed().isEmpty())
        coluna->addWidget(
            itemDetalhe(QStringLiteral("Observação:"), operacao.dto.observacao, QStringLiteral("Detalhe Observacao")));
    // The route is created before its card, because the buttons on the card need it to close the
    // dialog.
    auto* rota = new DialogRoute(this);
    rota->setObjectName(QStringLiteral("DetalhesSangriaSuprimento"));
    // Becomes null when the route is destroyed, so a late click on a button does nothing.
    QPointer<DialogRoute> detalhes(rota);
    DefaultDialogOptions opcoes;
    opcoes.title = operacao.sangria ? QStringLiteral("Informações da sangria") : QStringLiteral("Informações do suprimento");
    opcoes.width = 500;
    opcoes.showCancelButton = false;
    QList<DialogAction> acoes{DialogAction::textButton(QStringLiteral("VOLTAR"), QStringLiteral("Btn Voltar"), [detalhes] {
        if (detalhes) detalhes->closeRoute();
    }, DialogTextButton::Tone::Cancel)};
    // An operation already cancelled offers only the way back.
    if (!operacao.cancelada())
        acoes << DialogAction::textButton(QStringLiteral("EXCLUIR ") + operacao.tipo().toUpper(), QStringLiteral("Btn Excluir"),
                                          [self, detalhes, operacao] {
                                              if (!self || !detalhes) return;
                                              // Started without being awaited: cancelar closes the
                                              // details itself when it is done, and that ends the
                                              // wait on the route below.
                                              self->cancelar(detalhes, operacao);
                                          }, DialogTextButton::Tone::Error);
    opcoes.actions = acoes;
    rota->setCard(new DefaultDialog(conteudo, opcoes));
    co_await DialogRoute::launch(rota);
    // Searches however the details were closed; if the page went away meanwhile there is nothing
    // left to refresh.
    if (self) co_await self->filtrar();
}

// Runs the cancellation from the check to the last step. It returns false when the controller
// refuses the operation or cannot prepare the steps, which leaves the details open, and true
// otherwise, even when the user gives up. The operation is taken by value because the coroutine
// goes on after the caller's copy may be gone.
QCoro::Task<bool> PdvListagemSangriaSuprimentoPage::cancelar(QWidget* detalhes, OperacaoSangriaSuprimento operacao) {
    QPointer<QWidget> janela(detalhes);
    QPointer<PdvListagemSangriaSuprimentoPage> self(this);
    // Does nothing if the details are already gone, since casting a null pointer gives null; that
    // lets each exit below call it without a check.
    const auto fecharDetalhes = [janela] {
        if (auto* rota = qobject_cast<DialogRoute*>(janela.data())) rota->closeRoute();
    };
    // A coroutine cannot await inside a catch block, so the failure is kept here and shown after
    // it.
    std::exception_ptr falha;
    try {
        // Checked before anything is asked, so the user does not type a reason for an operation
        // that will be refused.
        controller_->validarExclusao(operacao);
    } catch (...) {
        falha = std::current_exception();
    }
    // A refusal leaves the details open.
    if (falha) {
        co_await ErrorDialog::show(detalhes, falha);
        co_return false;
    }
    // The dialog hands the reason over through this callback. Writing to operacao by reference
    // works because operacao lives in the coroutine's frame across the waits.
    std::function<void(const QString&)> aoSalvar = [&operacao](const QString& motivo) {
        operacao.dto.motivoExclusao = motivo.trimmed();
    };
    const std::optional<bool> motivo = co_await DialogMotivoCancelamentoSangriaSuprimento::show(detalhes, std::move(aoSalvar));
    // The page or the details closed while the reason was being asked: there is no window left to
    // go on in and none to close.
    if (!self || !janela) co_return true;
    // No answer and a negative answer both mean the user gave up, and nothing has been written by
    // then.
    if (!motivo.value_or(false)) {
        fecharDetalhes();
        co_return true;
    }
    const QString tipo = operacao.tipo();
    // An administrator only confirms, as does a page built without an application controller;
    // anyone else needs an administrator's authorisation.
    if (!app_ || app_->operadorAdmin()) {
        const bool confirmado = co_await ConfirmDialog::confirm(
            detalhes, QStringLiteral("Cancelamento de ") + tipo,
            QStringLiteral("Deseja realizar o cancelamento da operação de ") + tipo + QStringLiteral("?"));
        // The page may have closed during the question, and the steps below need its controller.
        if (!confirmado || !self) {
            fecharDetalhes();
            co_return true;
        }
    } else {
        QString mensagem = QStringLiteral("Uma autenticação adicional é necessária para o cancelamento de ") + tipo +
                           QStringLiteral(".");
        // The reason is added so that the administrator can see what he is authorising; a blank
        // one adds no line.
        if (!operacao.dto.motivoExclusao.trimmed().isEmpty())
            mensagem += QStringLiteral("\nMotivo do cancelamento: ") + operacao.dto.motivoExclusao;
        // Named before it is awaited: GCC 12 destroys the members of a braced temporary written
        // inside the awaited call twice.
        const SolicitacaoPermissaoAdmin solicitacao{
            .context = detalhes,
            .mensagem = mensagem,
            .textoPermissao = QStringLiteral("Permissão concedida para cancelar ") + operacao.tipoComArtigo() +
                              QStringLiteral(" no valor de ") + DoubleExtension::money(operacao.dto.valor) +
                              QStringLiteral(", de ") + DateTimeExtension::formatted(operacao.dataHoraCriado()) +
                              QStringLiteral("."),
            .tipo = operacao.sangria ? EnumTipoAutenticacao::cancelamentoOperacaoSangria
                                     : EnumTipoAutenticacao::cancelamentoOperacaoSuprimento,
            .titulo = QStringLiteral("Autenticação necessária")};
        // No operator in the answer means the authorisation was not given, and the cancellation
        // stops there.
        const std::optional<OperadorDto> autorizado = co_await SolicitarPermissaoAdminDialog::show(solicitacao);
        if (!autorizado || !self) {
            fecharDetalhes();
            co_return true;
        }
    }
    QList<std::shared_ptr<StepStore>> passos;
    try {
        // Built last, because the steps take the operation with the reason filled in above.
        // Building them may throw, and that is handled like a refusal.
        passos = controller_->passosCancelamento(operacao);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        co_await ErrorDialog::show(detalhes, falha);
        co_return false;
    }
    co_await StepperLoadingDialog::show(detalhes, passos, std::nullopt, false);
    // Closes the details once the steps dialog ends, which resumes abrirDetalhes and makes it
    // search again.
    fecharDetalhes();
    co_return true;
}
