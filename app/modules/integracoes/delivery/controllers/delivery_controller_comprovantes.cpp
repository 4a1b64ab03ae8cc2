/*
 * Gathers what the receipts of an order need and either opens the receipt choice or shares them.
 * Both paths refuse a null order and turn the store into a plain record before any background
 * work, so the readers never touch the live store. Both also stop when there is no company data.
 * Printing strips the diacritics from its own record and hands it to the dialog, while sharing
 * passes the texts as they are and picks the fiscal or the non-fiscal route.
 */
#include <QPointer>

#include "app/modules/administrativo/config_comprovantes/services/config_comprovantes_service.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller_trabalho.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace delivery_controller_comprovantes {
namespace {

const QString kSemPedido = QStringLiteral("É necessário selecionar o pedido.");

// The texts of a line the receipts print (its add-ons with their groups, then its own), without
// diacritics: the receipt printers' code pages have no room for them.
void semAcentos(VendaItemDto& item) {
    for (VendaItemComplementoItemDto& complemento : item.vendaItemComplementoItems) {
        complemento.descricao = removerAcentos(complemento.descricao);
        complemento.descricaoComplemento = removerAcentos(complemento.descricaoComplemento);
    }
    item.descricao = removerAcentos(item.descricao);
}

// Every live line and live multi-flavour item of `venda`, in place.
void semAcentos(VendaDto& venda) {
    // A cancelled line is skipped and keeps its accents.
    for (VendaItemDto& item : venda.itens)
        if (!item.cancelado) semAcentos(item);
    for (VendaItemComposicaoDto& composicao : venda.composicoes) {
        if (composicao.cancelado) continue;
        // The flavours inside a composition are separate records from the lines in venda.itens, so
        // the loop above does not reach them. Here only the composition's own cancelado decides.
        for (VendaItemDto& item : composicao.itens) semAcentos(item);
        composicao.descricao = removerAcentos(composicao.descricao);
    }
}

}  // namespace
}  // namespace delivery_controller_comprovantes

QCoro::Task<> DeliveryController::imprimirComprovantes(QWidget* context, std::shared_ptr<VendaStore> pedido) {
    if (!pedido) throw AppException(delivery_controller_comprovantes::kSemPedido);
    QPointer<QWidget> contexto(context);
    // Shared between this coroutine and the reading lambda, which fills it in while the loading
    // dialog is up.
    auto dados = std::make_shared<ImpressaoComprovantesDialog::Dados>(s_.impressao);
    dados->venda = pedido->toDto();
    delivery_controller_comprovantes::semAcentos(*dados->venda);
    // Takes a copy of the services and a reference to dados, not this, so the reading does not
    // depend on the controller.
    std::function<void(LoadingDialogController&)> ler = [s = s_, dados](LoadingDialogController&) {
        // A missing reader counts as missing company data, so both cases end in the same message
        // and no choice is opened.
        dados->dadosEmpresa = s.dadosEmpresa ? s.dadosEmpresa() : std::nullopt;
        if (!dados->dadosEmpresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
        const VendaDto& venda = *dados->venda;
        // The instalments are optional: without a reader, or for a sale with no base and so no id,
        // contas stays as Dados built it.
        if (s.contasDaVenda && venda.base) dados->contas = s.contasDaVenda(venda.base->id);
        if (!venda.idNotaFiscal.isEmpty() && s.notasFiscais) dados->notaFiscal = s.notasFiscais->getById(venda.idNotaFiscal);
        // With no stored receipt settings, the defaults in Dados remain.
        if (s.configComprovantes)
            if (const std::optional<ConfigComprovantesDto> config = s.configComprovantes->get()) dados->configComprovantes = *config;
    };
    QCoro::Task<> leitura = LoadingDialog::inProgress(context, QStringLiteral("Buscando dados da venda..."), std::move(ler));
    co_await std::move(leitura);
    // Empty when the widget was destroyed during the reading, and also when the caller passed
    // null. Either way the flow ends quietly, but only after the reads, so their errors still
    // reach the caller.
    if (!contexto) co_return;
    // An injected choice takes the place of the standard dialog. Only one branch runs, so dados is
    // moved from once.
    QCoro::Task<> escolha = s_.escolherComprovantes ? s_.escolherComprovantes(contexto, std::move(*dados))
                                                    : ImpressaoComprovantesDialog::show(contexto, std::move(*dados));
    co_await std::move(escolha);
}

QCoro::Task<std::optional<SharePluginResponse>> DeliveryController::compartilharComprovantes(std::shared_ptr<VendaStore> pedido) {
    if (!pedido) throw AppException(delivery_controller_comprovantes::kSemPedido);
    // The record is taken in the capture list, on the caller's side, before the work is handed
    // over.
    std::function<std::optional<SharePluginResponse>()> compartilhar = [s = s_, venda = pedido->toDto()] {
        const std::optional<DadosEmpresaDto> empresa = s.dadosEmpresa ? s.dadosEmpresa() : std::nullopt;
        if (!empresa) throw AppException(QStringLiteral("Dados empresa não cadastrado."));
        const QList<ContaPagarReceberDto> contas =
            s.contasDaVenda && venda.base ? s.contasDaVenda(venda.base->id) : QList<ContaPagarReceberDto>();
        // Needs all three: an invoice id on the sale, an invoice service and an invoice found
        // under that id. A sale whose id finds nothing is shared as non-fiscal.
        const bool comNota = !venda.idNotaFiscal.isEmpty() && s.notasFiscais && s.notasFiscais->getById(venda.idNotaFiscal);
        return comNota ? s.vendaService->compartilharNFCeOuRecebimento(venda, *empresa, contas)
                       : s.vendaService->compartilharVendaNaoFiscal(*empresa, contas, venda);
    };
    QCoro::Task<std::optional<SharePluginResponse>> compartilhamento = delivery_controller::noTrabalhador(std::move(compartilhar));
    co_return co_await std::move(compartilhamento);
}
