// The screens the counter's operations menu asks through: popup menus, confirmations, the
// question sheets, routes and the receipts dialog.
#include "app/modules/pdv/submodules/venda/submodules/venda_item_transferencia/components/transferir_produtos_dialog.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include "app/modules/mesas_comandas/components/atendimento_avulso_dialog.h"
#include "app/modules/pdv/components/cliente_delivery/cliente_buscar_cadastrar_dialog.h"
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_widget.h"
#include "app/modules/pdv/components/confirmacao_fiscal/informar_cpf_cnpj_nota_dialog.h"
#include "app/modules/pdv/components/desconto_dialog.h"
#include "app/modules/pdv/components/observacao_venda_dialog.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/app_controller.h"
#include "app/modules/pdv/components/selecionar_aplicativo_pos_vinculado_dialog.h"
#include "app/shared/components/bottom_sheet/modal_bottom_sheet_configuration.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/router/modular.h"
#include "pkg_utils/exceptions/app_exception.h"

// Shows the entries as a popup at posicao and returns the index of the chosen one in entradas, so
// picking the third entry gives 2. The caller must keep its list in the same order to find the
// entry again; equal texts do no harm.
QCoro::Task<std::optional<int>> PdvDialogos::menu(QPoint posicao, QList<EntradaMenuPdv> entradas) {
    QList<DefaultPopupMenuItem> itens;
    for (int i = 0; i < entradas.size(); ++i) {
        const EntradaMenuPdv& e = entradas.at(i);
        // The item's value is its index, captured by copy because the loop variable is gone by the
        // time the menu answers.
        DefaultPopupMenuItem item = DefaultPopupMenuItem::text(e.texto, [i] { return QVariant(i); });
        item.enabled = e.habilitada;
        // A red entry replaces only the content with a coloured label; value, height and enabled
        // state stay those of the other entries. The text is copied first because e refers into
        // entradas, and the lambda should not depend on that list.
        if (e.vermelha) {
            const QString texto = e.texto;
            item.content = [texto] {
                auto* label = new QLabel(texto);
                label->setStyleSheet(QStringLiteral("color: #D32F2F;"));
                return label;
            };
        }
        item.height = 48;
        itens << item;
    }
    QCoro::Task<std::optional<QVariant>> aberto = showPopupMenu(contexto_, std::move(itens), posicao);
    const std::optional<QVariant> escolha = co_await std::move(aberto);
    // A menu closed without a choice may answer nothing or an invalid QVariant. The second must be
    // caught as well, since toInt() on it gives 0, which would count as picking the first entry.
    if (!escolha || !escolha->isValid()) co_return std::nullopt;
    co_return escolha->toInt();
}

QCoro::Task<bool> PdvDialogos::confirmar(QString titulo, QString mensagem, QString botaoCancelar,
                                         QString botaoConfirmar) {
    ConfirmDialogOptions o;
    // Only the cancel caption has a default to fall back on; an empty botaoConfirmar is passed on
    // as it is.
    if (!botaoCancelar.isEmpty()) o.textCancelButton = botaoCancelar;
    o.textConfirmButton = botaoConfirmar;
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto_, titulo, mensagem, o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<QString> PdvDialogos::atendimentoAvulso(QString identificador) {
    // Renaming the loose service at the counter: no card to keep clear of, the caller checks
    // that the new identifier is free.
    QCoro::Task<QString> dialogo = AtendimentoAvulsoDialog::show(contexto_, {}, identificador);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<OrdemPagamentoConfigPosDto>> PdvDialogos::selecionarPosOrdemPagamento(
    QList<OrdemPagamentoConfigPosDto> terminais) {
    QList<SelecionarAplicativoPosVinculadoDialog::Opcao> opcoes;
    // One option is added per terminal in the order of terminais, which is what lets the answer
    // below serve as an index into that list.
    for (const OrdemPagamentoConfigPosDto& pos : terminais) opcoes << SelecionarAplicativoPosVinculadoDialog::Opcao{pos.nome, pos.base.id};
    QCoro::Task<std::optional<int>> dialogo = SelecionarAplicativoPosVinculadoDialog::show(
        contexto_, std::move(opcoes), QStringLiteral("Ordem de Pagamento"),
        QStringLiteral("Selecione o POS que realizará a cobrança:"), true);
    const std::optional<int> escolhido = co_await std::move(dialogo);
    if (!escolhido) co_return std::nullopt;
    // kIgnorar is a marker and not a position, so it has to be handled before the list is indexed.
    // An ordinary answer of 1 gives the second terminal.
    if (*escolhido == SelecionarAplicativoPosVinculadoDialog::kIgnorar) {
        const QString ignorar = QStringLiteral("IGNORAR");
        // Ignoring is an answer of its own: a record with IGNORAR as id, name and serial and 0 as
        // idPos. The caller can thus tell it from the empty optional, which means that nothing was
        // chosen.
        co_return OrdemPagamentoConfigPosDto{.base = {.id = ignorar}, .idPos = 0, .nome = ignorar, .serial = ignorar};
    }
    co_return terminais[*escolhido];
}

// Asks a question in a bottom sheet and returns true only when the confirm button was pressed and
// aoConfirmar agreed. Cancelling, or closing the sheet without a value, gives false.
QCoro::Task<bool> PdvDialogos::perguntarEmFolha(QString pergunta, QString botaoCancelar, QString botaoConfirmar,
                                                std::function<QCoro::Task<bool>()> aoConfirmar) {
    auto* titulo = new QLabel(pergunta);
    titulo->setObjectName(QStringLiteral("PerguntaFolhaPdv"));
    QFont fonte = titulo->font();
    // The title is scaled from the label's own font, so a 10 point font becomes 12 points.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
    fonte.setWeight(QFont::DemiBold);
    titulo->setFont(fonte);
    // Both buttons start from these options; only the key is changed before the second one is
    // built.
    ButtonWidgetOptions estilo;
    estilo.style = ButtonDefaultStyle::Transparent;
    estilo.key = QStringLiteral("BtnFolhaCancelar");
    // Pops the sheet without a value, which the end of this method reads as false.
    auto* cancelar = new ButtonWidget([] { Navigator::instance().popRoute(); }, botaoCancelar, estilo);
    estilo.key = QStringLiteral("BtnFolhaConfirmar");
    QPointer<QWidget> contexto = contexto_;
    // The flag is shared because the click handler returns while the decision is still pending:
    // the coroutine started by the click must clear the same flag that the next click reads.
    auto ocupado = std::make_shared<bool>(false);
    auto* confirmar = new ButtonWidget(
        [aoConfirmar, ocupado, contexto]() {
            // Further presses are ignored while a decision is pending, so aoConfirmar does not run
            // twice at the same time.
            if (*ocupado) return;
            *ocupado = true;
            // The sheet stays open while the confirmation is decided; it closes with true only
            // once `aoConfirmar` lets it.
            [](std::function<QCoro::Task<bool>()> acao, std::shared_ptr<bool> emCurso,
               QPointer<QWidget> tela) -> QCoro::Task<> {
                // All that this coroutine uses comes in as parameters, which are copied into its
                // frame. Captures would live in the temporary lambda object, which is gone after
                // the first suspension. Nobody awaits the returned task, so the coroutine runs on
                // by itself and has to deal with its errors here.
                bool fechar = false;
                try {
                    QCoro::Task<bool> decisao = acao();
                    fechar = co_await std::move(decisao);
                } catch (const std::exception& e) {
                    // The error is shown only while the screen still exists. fechar is still
                    // false, so the sheet stays open, and once the flag is cleared the operator
                    // can try again.
                    if (tela) ErrorDialog::show(tela, e);
                }
                *emCurso = false;
                // This true is the value that the await on the sheet's result receives below.
                if (fechar) Navigator::instance().popRoute(QVariant(true));
            }(aoConfirmar, ocupado, contexto);
        },
        botaoConfirmar, estilo);
    cancelar->setObjectName(QStringLiteral("BtnFolhaCancelar"));
    confirmar->setObjectName(QStringLiteral("BtnFolhaConfirmar"));
    const RouteResult folha = ModalBottomSheetConfiguration::show(contexto_, titulo, {cancelar, confirmar});
    const std::optional<QVariant> resposta = co_await folha;
    // A missing answer is tested before it is read, so a sheet closed without a value counts as a
    // no.
    co_return resposta && resposta->toBool();
}

// Pushes the page and waits until it is closed. The answer is passed on untouched, so its type is
// for the caller to check.
QCoro::Task<std::optional<QVariant>> PdvDialogos::abrirRota(QString rota, QVariantMap argumentos) {
    const RouteResult pagina = Modular::instance().pushNamed(rota, argumentos);
    co_return co_await pagina;
}

QCoro::Task<bool> PdvDialogos::transferirProdutos(VendaDto venda) {
    // Until setTransferencia() has supplied a controller nothing is shown, and the answer is the
    // same false as for a transfer that did not happen.
    if (!transferencia_) co_return false;
    QCoro::Task<bool> dialogo = TransferirProdutosDialog::show(contexto_, std::move(venda), transferencia_);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<IPdvDialogos::MesaEscolhida>> PdvDialogos::localizacaoComanda() {
    const RouteResult pagina = Modular::instance().pushNamed(QStringLiteral("/mesas_comandas/localizacao_comanda"));
    const std::optional<QVariant> numero = co_await pagina;
    // The type must be exactly int. A text such as "12" is refused rather than converted, and
    // closing the page without an answer also ends here.
    if (!numero || numero->typeId() != QMetaType::Int) co_return std::nullopt;
    co_return MesaEscolhida{numero->toInt()};
}

namespace {

// The answer of a page when it is a `T`; none for any other answer (or none).
template <typename T>
std::optional<T> respostaDoTipo(const std::optional<QVariant>& resposta) {
    // The types are compared before reading because value<T>() does not report a mismatch: it
    // would return a default-constructed T, and an empty record would pass for a picked one.
    if (!resposta || resposta->metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return resposta->value<T>();
}

// Keeps three states apart: true, false and not given. The last becomes an invalid QVariant, so
// the page finds the "rovix" argument in each case but can see that it has no value.
QVariant rovixArgumento(std::optional<bool> rovix) { return rovix ? QVariant(*rovix) : QVariant(); }

}  // namespace

// Opens the search page through abrirRota() and accepts only a ClienteDto as its answer; closing
// the page without picking gives an empty optional. The fee and driver searches below work the
// same way.
QCoro::Task<std::optional<ClienteDto>> PdvDialogos::buscarCliente() {
    QCoro::Task<std::optional<QVariant>> pagina = abrirRota(QStringLiteral("/cliente/buscar"), {});
    const std::optional<QVariant> resposta = co_await std::move(pagina);
    co_return respostaDoTipo<ClienteDto>(resposta);
}

QCoro::Task<std::shared_ptr<VendaClienteStore>> PdvDialogos::clienteDelivery(std::shared_ptr<VendaClienteStore> cliente,
                                                                             QList<CampoRequerido> camposRequeridos,
                                                                             bool modoNotaFiscal) {
    // Collects the services and the caller's data into one entry object, which is moved into the
    // page. contexto_ plays no part here, as the widget's own abrir() shows the page.
    PdvClienteDeliveryController::Entrada entrada;
    entrada.cidadeService = cidades_;
    // The company's city comes from the app controller; without one the field keeps its default.
    if (catalogo_.app) entrada.cidadeEmpresa = catalogo_.app->cidadeEmpresa();
    entrada.clienteService = clientes_;
    entrada.camposRequeridos = std::move(camposRequeridos);
    entrada.cliente = std::move(cliente);
    entrada.modoNotaFiscal = modoNotaFiscal;
    QCoro::Task<std::shared_ptr<VendaClienteStore>> pagina = PdvClienteDeliveryWidget::abrir(std::move(entrada));
    co_return co_await std::move(pagina);
}

// Opens over contexto_ and passes the dialog's yes or no on; the customer store is shared with the
// dialog, not copied.
QCoro::Task<bool> PdvDialogos::clienteNaoCadastrado(std::shared_ptr<VendaClienteStore> cliente) {
    QCoro::Task<bool> dialogo = ClienteBuscarCadastrarDialog::show(contexto_, std::move(cliente));
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<TaxaDeliveryDto>> PdvDialogos::buscarTaxaDelivery() {
    QCoro::Task<std::optional<QVariant>> pagina = abrirRota(QStringLiteral("/configuracoes/taxa_delivery/buscar"), {});
    const std::optional<QVariant> resposta = co_await std::move(pagina);
    co_return respostaDoTipo<TaxaDeliveryDto>(resposta);
}

QCoro::Task<std::optional<EntregadorConfigDto>> PdvDialogos::buscarEntregador(std::optional<bool> rovix) {
    // The argument names have to match what the page reads, because a QVariantMap does not reveal
    // a misspelt key when compiling.
    QVariantMap argumentos{{QStringLiteral("rovix"), rovixArgumento(rovix)}};
    QCoro::Task<std::optional<QVariant>> pagina =
        abrirRota(QStringLiteral("/configuracoes/entregador/buscar"), std::move(argumentos));
    const std::optional<QVariant> resposta = co_await std::move(pagina);
    co_return respostaDoTipo<EntregadorConfigDto>(resposta);
}

QCoro::Task<std::optional<EntregadorConfigDto>> PdvDialogos::editarEntregador(std::optional<EntregadorConfigDto> entregador,
                                                                              bool podeDeletar, std::optional<bool> rovix) {
    QVariantMap argumentos{{QStringLiteral("rovix"), rovixArgumento(rovix)}, {QStringLiteral("podeDeletar"), podeDeletar}};
    // "dto" is added only for an existing driver, so its absence tells the page that none was
    // given. podeDeletar is sent in both cases.
    if (entregador) argumentos.insert(QStringLiteral("dto"), QVariant::fromValue(*entregador));
    QCoro::Task<std::optional<QVariant>> pagina =
        abrirRota(QStringLiteral("/configuracoes/entregador/atualizar"), std::move(argumentos));
    const std::optional<QVariant> resposta = co_await std::move(pagina);
    co_return respostaDoTipo<EntregadorConfigDto>(resposta);
}

// The pages under the route stay, so the area returned to still goes back to where it was
// opened from; a route the stack does not hold replaces the whole stack.
void PdvDialogos::voltarPara(QString rota) {
    if (!Navigator::instance().popUntil(rota)) Modular::instance().navigate(rota);
}

// Pops the topmost route without a value, so whoever awaits that page gets no answer from it.
void PdvDialogos::fecharPagina() { Navigator::instance().popRoute(); }

// The dialog's yes or no is dropped: the caller learns only that the dialog has ended.
QCoro::Task<> PdvDialogos::informarCpfCnpjNota(PdvController* controller) {
    QCoro::Task<bool> dialogo = InformarCpfCnpjNotaDialog::show(contexto_, controller);
    co_await std::move(dialogo);
}

// The returned task waits for the new page's answer, not for that of the page it replaced.
QCoro::Task<std::optional<QVariant>> PdvDialogos::substituirRota(QString rota, QVariantMap argumentos) {
    const RouteResult pagina = Modular::instance().pushReplacementNamed(rota, argumentos);
    co_return co_await pagina;
}

// The result of popUntil() is left unused on purpose of the contract: unlike voltarPara(), this
// does not navigate anywhere when the stack lacks rota.
void PdvDialogos::fecharRotasAcima(QString rota) { Navigator::instance().popUntil(rota); }

// Hands the current discount to the dialog as its starting point; an empty answer means there is
// no new discount to apply.
QCoro::Task<std::optional<DescontoDto>> PdvDialogos::desconto(DescontoDto atual) {
    QCoro::Task<std::optional<DescontoDto>> dialogo = DescontoDialog::show(contexto_, atual);
    co_return co_await std::move(dialogo);
}

QCoro::Task<> PdvDialogos::imprimirComprovantes(ComprovantesDaVenda comprovantes) {
    // Thrown before any dialog opens. As this is a coroutine, the exception does not leave the
    // call itself but reaches the caller when it awaits the task.
    if (!imprimirComprovantes_) throw AppException(QStringLiteral("A impressão de comprovantes não está disponível."));
    QCoro::Task<> dialogo = imprimirComprovantes_(contexto_, std::move(comprovantes));
    co_await std::move(dialogo);
}

// The edited text is not returned: it can reach the caller only through salvar, which is moved
// into the dialog.
QCoro::Task<> PdvDialogos::observacao(QString titulo, QString texto, std::function<void(const QString&)> salvar) {
    QCoro::Task<> dialogo = ObservacaoVendaDialog::show(contexto_, std::move(titulo), std::move(texto), std::move(salvar));
    co_await std::move(dialogo);
}
