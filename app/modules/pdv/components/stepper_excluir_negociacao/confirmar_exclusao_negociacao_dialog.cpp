/*
 * Asks for confirmation before a negotiation or delivery order is deleted and answers with a bool.
 * Both public entry points work out their texts and Pix flags from the sale, then hand over to one
 * shared routine that builds the card and waits for the route to close. The EXCLUIR button and the
 * Enter key start the same coroutine, which checks the operator, asks for a supervisor if needed,
 * and closes the route with the answer. The route is held through a QPointer throughout, since it
 * can disappear while an authorisation is pending.
 */
#include "app/modules/pdv/components/stepper_excluir_negociacao/confirmar_exclusao_negociacao_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/dialog_texts.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Builds one muted note with an icon before its text. It has no parent when returned; adding it to
// the dialog's layout gives it one. `chave` becomes its object name, by which it can be found.
QWidget* notaExclusaoNegociacao(const QString& texto, const QString& chave) {
    auto* linha = new QWidget;
    linha->setObjectName(chave);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::infoOutline(18, AppTheme::muted()));
    auto* rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    rotulo->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    // Aligned to the top, the icon stays beside the first line when the text wraps.
    layout->addWidget(icone, 0, Qt::AlignTop);
    layout->addWidget(rotulo, 1);
    return linha;
}

// EXCLUIR: the operator's right, or a supervisor's authorisation in its place.
QCoro::Task<> confirmarExclusao(QPointer<DialogRoute> route, VendaDto venda, std::function<void()> verificaOperadorPodeCancelar) {
    // co_await is not allowed inside a catch handler, so the handler sets this flag and the
    // authorisation is awaited after the try block.
    bool precisaAutorizacao = false;
    try {
        // The check reports through exceptions: returning normally means the operator may cancel,
        // and the route closes with true.
        if (verificaOperadorPodeCancelar) verificaOperadorPodeCancelar();
        if (route) route->closeRoute(true);
        co_return;
    } catch (const OperadorNaoPodeCancelarException&) {
        precisaAutorizacao = true;
    } catch (const std::exception& erro) {
        // The flag stays false on this path, so the coroutine ends below without closing the
        // route, and the operator can try again or cancel.
        if (route) ErrorDialog::show(route, erro);
    }
    if (!precisaAutorizacao) co_return;
    SolicitacaoPermissaoAdmin pedido;
    pedido.context = route;
    pedido.mensagem = QStringLiteral("Usuário sem permissão para efetuar o cancelamento.");
    // This text names the sale's number and total, so the permission is tied to the sale being
    // deleted.
    pedido.textoPermissao = QStringLiteral("Permissão concedida para excluir a venda Nº") + venda.codigoVendaDisplay() +
                            QStringLiteral(" com valor total de ") + DoubleExtension::money(venda.valorTotal);
    pedido.tipo = EnumTipoAutenticacao::cancelamentoVenda;
    QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
    // An authorisation that yields no operator counts as refused.
    const bool autorizado = (co_await std::move(autorizacao)).has_value();
    // The route is checked again because it may have been destroyed during the wait. A refusal
    // also closes it, with false.
    if (route) route->closeRoute(autorizado);
}

}  // namespace

// A payment whose transaction has a digital-account invoice id selects the refund question. The
// payments are examined before `venda` is moved into the shared routine.
QCoro::Task<bool> ConfirmarExclusaoNegociacaoDialog::show(QWidget* context, VendaDto venda, AppController* app) {
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    const bool pix = std::any_of(formas.begin(), formas.end(), [](const VendaFormaPagamentoDto& f) {
        return f.transacao && f.transacao->idFaturaContaDigital.has_value();
    });
    const QString nome = QStringLiteral("Negociação").toLower();
    // `nome` is in lower case because it sits inside the sentences: the title becomes "Excluir
    // negociação?".
    Textos textos{.titulo = QStringLiteral("Excluir ") + nome + u'?',
                  .perguntaComEstorno = QStringLiteral("Esta negociação possui transações realizadas via Pix. Caso seja excluída, os "
                                                       "valores serão estornados. Deseja realmente excluir a ") +
                                        nome + u'?',
                  .pergunta = QStringLiteral("Tem certeza que deseja excluir a ") + nome + u'?',
                  .chave = QStringLiteral("ConfirmarExclusaoNegociacaoDialog"),
                  .chaveBotao = QStringLiteral("BtnConfirmarExclusaoNegociacao")};
    // Holds the controller weakly, since the dialog can stay open for any length of time.
    std::function<void()> verifica = [app = QPointer<AppController>(app)] {
        if (app) app->verificaOperadorPodeCancelar();
    };
    // The two flags are opposites here, so this dialog shows either the refund question or the Pix
    // note, never both.
    QCoro::Task<bool> dialogo = mostrar(context, pix, !pix, std::move(venda), std::move(verifica), std::move(textos));
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> ConfirmarExclusaoNegociacaoDialog::showPedidoDelivery(QWidget* context, bool pagamentoOnline, VendaDto venda,
                                                                        std::function<void()> verificaOperadorPodeCancelar) {
    Textos textos{.titulo = QStringLiteral("Excluir Pedido?"),
                  .perguntaComEstorno = QStringLiteral("Este pedido possui transações realizadas via pagamento online. Caso seja "
                                                       "excluído, os valores serão estornados. Deseja realmente excluir o pedido?"),
                  .pergunta = QStringLiteral("Tem certeza que deseja excluir o pedido?"),
                  .chave = QStringLiteral("ConfirmarExclusaoPedidoDeliveryDialog"),
                  .chaveBotao = QStringLiteral("BtnConfirmarExclusaoPedido")};
    const QList<VendaFormaPagamentoDto> formas = venda.pagamento.formasPagamento();
    // Here Pix is recognised by the payment form, not by a digital-account invoice as in show().
    const bool pix = std::any_of(formas.begin(), formas.end(), [](const VendaFormaPagamentoDto& f) { return f.temFormaPagamentoPix(); });
    // An online payment takes precedence over the Pix note: online gives the refund question
    // alone, Pix without online payment gives the plain question with the note, and neither gives
    // the plain question by itself.
    QCoro::Task<bool> dialogo = mostrar(context, pagamentoOnline, !pagamentoOnline && pix, std::move(venda),
                                        std::move(verificaOperadorPodeCancelar), std::move(textos));
    co_return co_await std::move(dialogo);
}

QCoro::Task<bool> ConfirmarExclusaoNegociacaoDialog::mostrar(QWidget* context, bool comEstorno, bool notaPix, VendaDto venda,
                                                           std::function<void()> verificaOperadorPodeCancelar, Textos textos) {
    // One finished or imported order is enough for the manual refund note; orders in other states
    // do not bring it up. This is independent of the Pix flags, so both notes can appear together.
    const bool ordemPagamento =
        std::any_of(venda.ordensPagamento.begin(), venda.ordensPagamento.end(), [](const VendaOrdemPagamentoDto& o) {
            return o.status == EnumStatusOrdemPagamento::finalizada || o.status == EnumStatusOrdemPagamento::importada;
        });
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(DialogTexts::message(comEstorno ? textos.perguntaComEstorno : textos.pergunta));
    if (notaPix)
        coluna->addWidget(notaExclusaoNegociacao(QStringLiteral("O valor pago com Pix não será estornado."),
                                                 QStringLiteral("NotaPixNaoEstornado")));
    if (ordemPagamento)
        coluna->addWidget(notaExclusaoNegociacao(QStringLiteral("O valor da Ordem de Pagamento deve ser estornado manualmente."),
                                                 QStringLiteral("NotaOrdemPagamentoManual")));

    auto* route = new DialogRoute(context);
    // The handlers below capture this guard and not the raw pointer, which would dangle once the
    // route is destroyed.
    const QPointer<DialogRoute> guarda(route);
    DefaultDialogOptions frame;
    frame.key = textos.chave;
    frame.title = textos.titulo;
    frame.width = 400;
    frame.isConfirmation = true;
    frame.requestFocus = true;
    frame.textCancelButton = QStringLiteral("CANCELAR");
    frame.onKey = [guarda, venda, verificaOperadorPodeCancelar](QKeyEvent* evento) {
        // Covers both the main Enter key and the keypad one. Returning false leaves other keys
        // unhandled here.
        if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) return false;
        confirmarExclusao(guarda, venda, verificaOperadorPodeCancelar);
        return true;
    };
    frame.actions = QList<DialogAction>{DialogAction::textButton(
        QStringLiteral("EXCLUIR"), textos.chaveBotao,
        [guarda, venda, verificaOperadorPodeCancelar] { confirmarExclusao(guarda, venda, verificaOperadorPodeCancelar); },
        DialogTextButton::Tone::Error)};
    route->setCard(new DefaultDialog(conteudo, frame));
    const std::optional<QVariant> resposta = co_await DialogRoute::launch(route);
    // A route closed without a value, or with an invalid one, answers false, so a deletion needs
    // an explicit true.
    co_return resposta && resposta->isValid() && resposta->toBool();
}
