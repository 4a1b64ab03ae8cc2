/*
 * Turns the sale's customer snapshot into an editable `cliente_` and, on confirmation, back into a
 * snapshot for the sale. The constructor decides the switch, `init()` loads the customer and its
 * selected address, and the pane then edits that store or replaces it. Confirming runs
 * `registroParaConfirmar()`, `gravar()` and `resposta()` in this order. The last one pairs the
 * form's addresses with the record's by position, so the form's list must not change in between.
 */
#include "app/modules/pdv/components/cliente_delivery/pdv_cliente_delivery_controller.h"

#include "app/modules/cliente/services/cliente_salvar_com_cidades.h"
#include "app/modules/cliente/services/i_cliente_service.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/address/i_cidade_service.h"

// A sale with a registered customer starts with the switch on, one with a typed customer with it
// off. Without a customer it is on, except in the fiscal note mode.
PdvClienteDeliveryController::PdvClienteDeliveryController(Entrada entrada) : entrada_(std::move(entrada)) {
    const std::shared_ptr<VendaClienteStore>& venda = entrada_.cliente;
    salvarCliente_ = venda ? !venda->idCliente.isEmpty() : !entrada_.modoNotaFiscal;
}

// All three conditions are needed to hide the search: a typed customer without an id still gets
// it, even in the fiscal note mode.
bool PdvClienteDeliveryController::exibirBusca() const {
    return !(entrada_.modoNotaFiscal && entrada_.cliente && !entrada_.cliente->idCliente.isEmpty());
}

void PdvClienteDeliveryController::init() {
    const std::shared_ptr<VendaClienteStore>& venda = entrada_.cliente;
    // Without a snapshot the form keeps the empty customer created with this object.
    if (!venda) return;
    if (venda->idCliente.isEmpty()) {
        cliente_ = ClienteStore::fromNovoVendaClienteStore(*venda);
    } else {
        cliente_ = ClienteStore::fromDto(entrada_.clienteService->getById(venda->idCliente));
        const std::shared_ptr<EnderecoStore>& endereco = venda->endereco();
        // Known is judged by the address's content and not by its id, so a stored address edited
        // since the sale counts as a different one.
        const bool conhecido = std::any_of(cliente_->enderecosTodos().cbegin(), cliente_->enderecosTodos().cend(),
                                           [&](const auto& e) { return endereco && *e->endereco == *endereco; });
        if (endereco && !conhecido) {
            qsizetype principais = 0;
            bool idEmUso = false;
            for (const auto& e : cliente_->enderecosTodos()) {
                if (e->nome.toLower().contains(QStringLiteral("principal"))) ++principais;
                if (!venda->idEnderecoSelecionado().isEmpty() && e->id() == venda->idEnderecoSelecionado()) idEmUso = true;
            }
            // Counts the names holding "principal" in any case: "Principal", "Principal antigo"
            // and "Trabalho" give two, so the new one becomes "Principal (3)".
            const QString nome = principais == 0 ? QStringLiteral("Principal")
                                                 : QStringLiteral("Principal (%1)").arg(principais + 1);
            // The sale's address under the id of a stored address that now reads otherwise is a
            // new address: two rows cannot share one id.
            BaseDtoFields base;
            base.id = idEmUso ? QString() : venda->idEnderecoSelecionado();
            // Copied through its DTO: sharing the pointer would let edits in the form reach the
            // sale before anything is confirmed.
            auto copia = std::make_shared<EnderecoStore>();
            copia->fromDto(endereco->toDto());
            auto adicionado = std::make_shared<ClienteEnderecoStore>(base, std::move(copia), venda->idCliente, nome, false);
            // Marked here because the search by id below cannot find an address whose id is blank.
            adicionado->selecionado = true;
            cliente_->adicionarEndereco(std::move(adicionado));
        }
    }
    if (cliente_->enderecosTodos().isEmpty()) return;
    // The check for a blank id matters: addresses not stored yet have blank ids too and would all
    // match.
    for (const auto& e : cliente_->enderecosTodos())
        if (!venda->idEnderecoSelecionado().isEmpty() && e->id() == venda->idEnderecoSelecionado()) e->selecionado = true;
    // The main address is only a fallback for when nothing was selected; the first one found wins.
    if (!cliente_->enderecoClienteSelecionado())
        for (const auto& e : cliente_->enderecosTodos())
            if (e->principal) {
                e->selecionado = true;
                break;
            }
}

// No value keeps the present customer. Otherwise the whole store is replaced, so a pointer copied
// earlier from `cliente()` still refers to the old one.
void PdvClienteDeliveryController::substituirCliente(const std::optional<ClienteDto>& cliente) {
    if (cliente) cliente_ = ClienteStore::fromDto(cliente);
}

void PdvClienteDeliveryController::selecionarPrimeiroEndereco() {
    if (cliente_->enderecosTodos().isEmpty()) return;
    for (const auto& e : cliente_->enderecosTodos()) e->selecionado = false;
    cliente_->enderecosTodos().first()->selecionado = true;
    cliente_->enderecosTodos().first()->principal = true;
}

void PdvClienteDeliveryController::removerEnderecosDeletados() {
    const QString manter = entrada_.cliente ? entrada_.cliente->idEnderecoSelecionado() : QString();
    // Without the test for a blank `manter`, a deleted address that was never stored would equal
    // it by its own blank id and stay.
    cliente_->retirarEnderecos(
        [&](const ClienteEnderecoStore& e) { return e.deletado && (manter.isEmpty() || e.id() != manter); });
}

ClienteDto PdvClienteDeliveryController::registroParaConfirmar() const {
    ClienteDto registro = cliente_->toDto();
    // A customer not registered goes to the sale without an id.
    if (!salvarCliente_ && registro.base) registro.base->id = QString();
    return registro;
}

ClienteDto PdvClienteDeliveryController::gravar(const ClienteDto& registro) const {
    if (!salvarCliente_) return registro;
    // The returned record, and not the one passed in, carries the ids given on saving, which
    // `resposta()` needs.
    return salvarClienteComCidades(*entrada_.clienteService, *entrada_.cidadeService, registro);
}

std::shared_ptr<VendaClienteStore> PdvClienteDeliveryController::resposta(ClienteDto registro) const {
    const std::shared_ptr<ClienteEnderecoStore> selecionado = cliente_->enderecoClienteSelecionado();
    // The record keeps the form's order of addresses: the selected one's id is the one it was
    // stored under (a new address has it only now).
    QString idSelecionado = selecionado ? selecionado->id() : QString();
    std::optional<EnderecoDto> enderecoSelecionado;
    if (selecionado) enderecoSelecionado = selecionado->endereco->toDto();
    // Finds the selected address by pointer. The position must be used before the deleted
    // addresses are removed below: with a deleted one at 0 and the selected at 1, the removal
    // would shift the selected to 0.
    const qsizetype posicao = cliente_->enderecosTodos().indexOf(selecionado);
    if (selecionado && posicao < registro.clienteEnderecos.size()) {
        const ClienteEnderecoDto& gravado = registro.clienteEnderecos[posicao];
        if (gravado.base) idSelecionado = gravado.base->id;
        enderecoSelecionado = gravado.endereco;
    }
    registro.clienteEnderecos.removeIf([](const ClienteEnderecoDto& e) { return e.base && e.base->isDeleted(); });
    std::shared_ptr<VendaClienteStore> resposta = VendaClienteStoreFactory::fromClienteDto(registro, idSelecionado);
    // Set from the copy taken above, so the confirmed address reaches the sale even if its entry
    // was just removed as deleted.
    if (enderecoSelecionado) {
        auto endereco = std::make_shared<EnderecoStore>();
        endereco->fromDto(enderecoSelecionado);
        resposta->setEndereco(std::move(endereco), idSelecionado);
    }
    // Has to come last, since `setEndereco` has just written the id.
    if (!salvarCliente_) resposta->setIdEnderecoSelecionado(QString());
    return resposta;
}
