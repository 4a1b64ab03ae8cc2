/*
 * Shows the counter's dialogs and hands their answers back as coroutine results. Most methods
 * prepare one dialog, open it over contexto_ and await its answer, with services taken from the
 * members the setters filled. Two do more: pesando() keeps a waiting dialog open around a reading,
 * and informarComplementos() may ask for an operator's permission before a new add-on item is
 * created. Apart from that missing permission, errors are not turned into answers here but travel
 * on to whoever awaits.
 */
#include "app/modules/pdv/components/pdv_dialogos.h"

#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/components/dialogs/solicitar_permissao_admin_dialog.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/utils/permissoes_operador_utils.h"
#include "app/modules/pdv/components/adicionar_complemento_item_dialog.h"
#include "app/modules/pdv/components/confirmar_quantidade_dialog.h"
#include "app/modules/pdv/components/informar_complemento_dialog.h"
#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor.h"
#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "app/modules/pdv/components/resumo_item_widget.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/informar_quantidade_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/exceptions/operador_permissao_exception.h"
#include "pkg_utils/exceptions/app_exception.h"

// Every amount entered is written to copia, the store the embedded summary shows. It is not
// restored on cancelling, so the caller must go by the returned amount and not by copia.
QCoro::Task<std::optional<double>> PdvDialogos::informarQuantidade(
    std::shared_ptr<VendaItemStore> copia, std::function<std::optional<QString>(double)> verificar) {
    InformarQuantidadeOptions o;
    o.child = new ResumoItemWidget(copia, {});
    o.onChanged = [copia](double quantidade) { copia->setQtd(quantidade); };
    o.onValidate = [verificar](double quantidade) {
        // A text from verificar is the reason for refusing the amount and travels as an exception,
        // since onValidate has no return value to carry it; no text accepts the amount.
        if (const std::optional<QString> recusa = verificar(quantidade)) throw AppException(*recusa);
    };
    QCoro::Task<std::optional<double>> dialogo =
        InformarQuantidadeDialog::show(contexto_, copia->casasDecimaisUnidade(), copia->qtd(), 1, o);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<double>> PdvDialogos::confirmarQuantidade(double quantidade) {
    QCoro::Task<std::optional<double>> dialogo = ConfirmarQuantidadeDialog::show(contexto_, 0, quantidade);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<double>> PdvDialogos::confirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) {
    QCoro::Task<std::optional<double>> dialogo = InformarPrecoVendaDialog::show(contexto_, item);
    co_return co_await std::move(dialogo);
}

// Runs leitura behind a waiting dialog and returns the weight. Whether the reading succeeds or
// fails, the dialog is closed and its end awaited before the caller goes on, so a following
// dialog, such as the one of falhaBalanca(), does not open over it.
QCoro::Task<double> PdvDialogos::pesando(std::function<QCoro::Task<double>()> leitura) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->addWidget(new CircularProgressIndicator());
    row->addWidget(new QLabel(QStringLiteral("Pesando produto..."), content), 1);
    auto* route = new DialogRoute(contexto_);
    route->setObjectName(QStringLiteral("PesandoProdutoDialog"));
    DefaultDialogOptions options;
    // With the cancel button hidden and an empty list of actions, the card offers no button while
    // the reading runs.
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{};
    route->setCard(new DefaultDialog(content, options));
    // The route may be destroyed before the reading ends; the QPointer is then null and
    // closeRoute() is skipped.
    QPointer<DialogRoute> aberto(route);
    RouteResult fim = DialogRoute::launch(route);
    double peso = 0;
    // C++ does not allow co_await inside a catch block, so the error is kept here and thrown again
    // once the dialog has ended.
    std::exception_ptr falha;
    try {
        QCoro::Task<double> tarefa = leitura();
        peso = co_await std::move(tarefa);
    } catch (...) {
        falha = std::current_exception();
    }
    if (aberto) aberto->closeRoute();
    co_await fim;
    // This must come before the return, or a failed reading would pass for a weight of 0.
    if (falha) std::rethrow_exception(falha);
    co_return peso;
}

QCoro::Task<IPdvDialogos::OpcaoFalhaBalanca> PdvDialogos::falhaBalanca(const QString& mensagem) {
    ConfirmDialogOptions o;
    o.textCancelButton = QStringLiteral("PREENCHER MANUALMENTE");
    o.textConfirmButton = QStringLiteral("LER NOVAMENTE");
    QCoro::Task<bool> dialogo = ConfirmDialog::confirm(contexto_, QStringLiteral("Ops!"), mensagem, o);
    const bool lerNovamente = co_await std::move(dialogo);
    // True, the confirm button, reads the scale again; false leads to typing the weight by hand.
    co_return lerNovamente ? OpcaoFalhaBalanca::lerNovamente : OpcaoFalhaBalanca::preencherManualmente;
}

QCoro::Task<std::optional<OperadorDto>> PdvDialogos::solicitarPermissao(const QString& mensagem,
                                                                        const QString& textoPermissao,
                                                                        EnumTipoAutenticacao tipo) {
    // The texts go into the request before the first await. The parameters are references, and the
    // caller's strings may be gone once this coroutine has been suspended.
    SolicitacaoPermissaoAdmin pedido;
    pedido.context = contexto_;
    pedido.mensagem = mensagem;
    pedido.textoPermissao = textoPermissao;
    pedido.tipo = tipo;
    QCoro::Task<std::optional<OperadorDto>> dialogo = SolicitarPermissaoAdminDialog::show(pedido);
    co_return co_await std::move(dialogo);
}

QCoro::Task<> PdvDialogos::aberturaCaixa() {
    // Uses the services setAbertura() stored last; until it is called they are default-constructed
    // ones.
    QCoro::Task<> dialogo = AberturaCaixaDialog::show(contexto_, abertura_);
    co_await std::move(dialogo);
}

QCoro::Task<> PdvDialogos::sangriaSuprimento(SangriaSuprimentoType tipo, double valorEmCaixa) {
    QCoro::Task<> dialogo = SangriaSuprimentoDialog::show(contexto_, tipo, valorEmCaixa, sangriaSuprimento_);
    co_await std::move(dialogo);
}

// Shows the offered add-ons and passes confirmar on to the dialog to receive the choice. With
// novoItem the dialog also gets a callback that creates an item: first the permission check, then
// the creation dialog, with the new store as its answer.
QCoro::Task<bool> PdvDialogos::informarComplementos(
    std::shared_ptr<VendaItemStore> item, VendaItemComplementoItemStores oferecidos, bool novoItem,
    std::function<void(const VendaItemComplementoItemStores&)> confirmar) {
    InformarComplementoDialog::Opcoes opcoes;
    opcoes.confirmar = std::move(confirmar);
    if (novoItem) {
        // The callback works on its own copies and captures neither this object nor the line. The
        // QPointer becomes null if the screen is destroyed in the meantime.
        const Catalogo catalogo = catalogo_;
        QPointer<QWidget> contexto = contexto_;
        const QString idProduto = item->idProduto;
        opcoes.novoItem = [catalogo, contexto, idProduto](std::shared_ptr<VendaItemComplementoItemStore> modelo,
                                                          VendaItemComplementoItemStores lista)
            -> QCoro::Task<std::shared_ptr<VendaItemComplementoItemStore>> {
            if (catalogo.app) {
                // The check reports a missing right by throwing. The flag carries that out of the
                // catch block, where awaiting the permission dialog is not allowed. Only this
                // exception type leads to the request; others reach whoever awaits the callback.
                bool autorizar = false;
                try {
                    PermissoesOperadorUtils::verificaOperadorPodeCadastrarItemComplemento(*catalogo.app);
                } catch (const OperadorNaoPodeCadastrarItemComplementoException&) {
                    autorizar = true;
                }
                if (autorizar) {
                    SolicitacaoPermissaoAdmin pedido;
                    pedido.context = contexto;
                    pedido.mensagem = QStringLiteral("Usuário sem permissão para adicionar um novo complemento.");
                    pedido.textoPermissao = QStringLiteral("Permissão concedida para cadastrar item do complemento ") +
                                            modelo->descricaoComplemento() + QStringLiteral(".");
                    pedido.tipo = EnumTipoAutenticacao::cadastrarItemComplemento;
                    QCoro::Task<std::optional<OperadorDto>> autorizacao = SolicitarPermissaoAdminDialog::show(pedido);
                    const std::optional<OperadorDto> autorizado = co_await std::move(autorizacao);
                    // Without an authorising operator the answer is a null store, and the creation
                    // dialog does not open.
                    if (!autorizado) co_return std::shared_ptr<VendaItemComplementoItemStore>();
                }
            }
            // The new item joins the group of modelo, which gives the add-on's id, name and
            // limits, so modelo must not be null. The product id was taken from the line
            // beforehand.
            AdicionarComplementoItemDialog::Grupo grupo;
            grupo.idProduto = idProduto;
            grupo.idComplemento = modelo->idComplemento;
            grupo.nome = modelo->descricaoComplemento();
            grupo.limiteMinimo = modelo->limiteMinimo();
            grupo.limiteMaximo = modelo->limiteMaximo();
            QCoro::Task<std::shared_ptr<VendaItemComplementoItemStore>> novo = AdicionarComplementoItemDialog::show(
                contexto, {catalogo.app, catalogo.produtoService, catalogo.complementoItemService}, grupo, lista);
            co_return co_await std::move(novo);
        };
    }
    QCoro::Task<bool> dialogo = InformarComplementoDialog::show(contexto_, std::move(oferecidos), std::move(opcoes));
    co_return co_await std::move(dialogo);
}

// No choice is returned: a caller that keeps its pointer to escolha shares the controller with the
// dialog.
QCoro::Task<> PdvDialogos::informarMultissabor(std::shared_ptr<InformarProdutosMultissaborController> escolha) {
    QCoro::Task<> chooser = InformarProdutosMultissabor::show(contexto_, std::move(escolha), catalogo_.fotos);
    co_await std::move(chooser);
}

QCoro::Task<> PdvDialogos::carregando(QString mensagem, std::function<void()> trabalho) {
    // The loading dialog takes work that yields a result, so the callback answers a constant true,
    // which is dropped after the await. trabalho is an ordinary function and cannot itself await
    // anything.
    QCoro::Task<bool> feito = LoadingDialog::inProgress(contexto_, std::move(mensagem), [trabalho](LoadingDialogController&) {
        trabalho();
        return true;
    });
    co_await std::move(feito);
}

QCoro::Task<std::optional<OperadorDto>> PdvDialogos::selecionarAtendente() {
    // Until setAtendentes() has supplied a controller no dialog opens and the answer is empty.
    if (!atendentes_) co_return std::nullopt;
    QCoro::Task<std::optional<OperadorDto>> escolha =
        AdicionarOperadorVendaItemDialog::show(contexto_, atendentes_, catalogo_.app);
    co_return co_await std::move(escolha);
}
