/*
 * Assembles new table-service sales in memory, answers whether services are open or an identifier
 * is free, and records the closing flag. The questions go to the local repository first and reach
 * the centralised base only if it is active and the local answer has not settled them. Writing the
 * flag runs the other way: an active centralised base is patched first, and its answer is what the
 * local repository stores.
 */
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/taxa/stores/venda_taxa_servico_store_factory.h"
#include "app/shared/dtos/uuid.h"

VendaAtendimentoService::VendaAtendimentoService(std::shared_ptr<VendaAtendimentoRepository> repository,
                                                 std::shared_ptr<IVendaAtendimentoSincService> sinc,
                                                 std::shared_ptr<ITaxaServicoRepositoryLocal> taxas)
    : WriteThroughService(std::move(repository), std::move(sinc)), taxas_(std::move(taxas)) {}

std::shared_ptr<VendaStore> VendaAtendimentoService::montarVendaComAtendimento(const QString& idMesa,
                                                                              const QString& idComanda,
                                                                              const QString& identificador) const {
    if (!idMesa.isEmpty() && !idComanda.isEmpty())
        throw AppException(QStringLiteral("Atendimento não pode pertencer a uma mesa e uma comanda."));
    VendaStore::Campos campos;
    campos.tipoVenda = EnumTipoVenda::atendimento;
    auto venda = std::make_shared<VendaStore>(std::move(campos));
    // The sale is built first because its id goes into every fee and into the session.
    const QString idVenda = venda->base().id;
    VendaTaxaServicoStores taxas;
    for (const TaxaServicoDto& taxa : taxas_->getAll())
        taxas << VendaTaxaServicoStoreFactory::fromTaxaServicoDto(idVenda, taxa);
    venda->setTaxasServico(taxas);
    venda->setAtendimento(std::make_shared<VendaAtendimentoStore>(BaseStoreFields(Uuid::v1()), idVenda, idMesa,
                                                                  idComanda, identificador, false, QString(), 1));
    return venda;
}

bool VendaAtendimentoService::existsAtendimentoAberto() {
    if (repository().existsAtendimentoAberto(true)) return true;
    return BaseCentralizadaState::ativada() && sinc().existsAtendimentoAberto();
}

bool VendaAtendimentoService::existsAtendimentoAbertoEmMesaOuComanda() {
    if (repository().existsAtendimentoAberto(false)) return true;
    return BaseCentralizadaState::ativada() && sinc().existsAtendimentoAbertoEmMesaOuComanda();
}

bool VendaAtendimentoService::verificaIdentificadorDisponivelAtendimentoAvulso(const QString& identificador) {
    // A local "taken" is final, while a local "free" must also hold in the centralised base when
    // that is active.
    if (!repository().verificaIdentificadorDisponivelAtendimentoAvulso(identificador)) return false;
    return !BaseCentralizadaState::ativada() || sinc().verificaIdentificadorDisponivel(identificador);
}

VendaAtendimentoDto VendaAtendimentoService::updateEmFechamento(VendaAtendimentoDto atendimento) {
    // The parameter is a copy, so the caller's object keeps its old version: passing 3 raises this
    // copy to 4, and passing the same object again gives 4 once more.
    ++atendimento.versao;
    if (BaseCentralizadaState::ativada()) {
        const QString id = atendimento.base ? atendimento.base->id : QStringLiteral("");
        // The last argument numbers the operations 0 to 2 and ends up as the path prefix, as in
        // "1/Versao". The id list below repeats the session's id once per operation.
        const QList<Operations> operacoes{
            Operations(QStringLiteral("EmFechamento"), atendimento.emFechamento, id, 0),
            Operations(QStringLiteral("Versao"), atendimento.versao, id, 1),
            Operations(QStringLiteral("IdDispositivo"), BaseCentralizadaState::idDispositivo().toStdString(), id, 2)};
        const QList<VendaAtendimentoDto> respondidos =
            sinc().updatePatch(JsonPatchDocument({id, id, id}, operacoes));
        // Thrown before the local write, so the stored row keeps its flag and version; first()
        // also needs a non-empty list.
        if (respondidos.isEmpty())
            throw AppException(QStringLiteral("A base centralizada não devolveu o atendimento alterado."));
        // The answer replaces the whole session, so the version stored can differ from the one
        // sent.
        atendimento = respondidos.first();
    }
    return repository().updateEmFechamento(atendimento);
}
