#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/services/finalizar_atendimentos_service.h"

#include <algorithm>

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/preco_utils.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

FinalizarAtendimentosService::FinalizarAtendimentosService(std::shared_ptr<IFinalizarAtendimentosRepository> repository,
                                                           std::shared_ptr<IVendaService> vendaService)
    : repository_(std::move(repository)), vendaService_(std::move(vendaService)) {}

QList<VendaDto> FinalizarAtendimentosService::vendasParaFinalizar(const QList<FinalizacaoAtendimentoDto>& atendimentos) const {
    return lerVendas(atendimentos, nullptr);
}

QList<VendaDto> FinalizarAtendimentosService::lerVendas(const QList<FinalizacaoAtendimentoDto>& atendimentos,
                                                        DatabaseExecutor* txn) const {
    QStringList ids;
    for (const FinalizacaoAtendimentoDto& a : atendimentos)
        if (a.venda) ids << a.venda->idVenda;
    // Another device may have changed these services; this build holds no exchange to bring
    // them up to date, so with the centralised base on the closing waits for one.
    if (!ids.isEmpty() && BaseCentralizadaState::ativada())
        throw AppException(QStringLiteral(
            "A sincronização com a base centralizada não está disponível nesta versão do aplicativo."));
    return ids.isEmpty() ? QList<VendaDto>() : vendaService_->getVendasById(ids, txn);
}

std::shared_ptr<VendaStore> FinalizarAtendimentosService::juntarVendas(const QList<VendaDto>& vendas) const {
    VendaStores fontes;
    // The sources handed to the save as they were read: joining re-points their composed lines.
    VendaStores finalizadas;
    for (const VendaDto& dto : vendas) {
        fontes << VendaStoreFactory::fromDto(dto);
        finalizadas << VendaStoreFactory::fromDto(dto);
    }
    if (fontes.isEmpty()) throw AppException(QStringLiteral("Nenhum atendimento para finalizar."));
    for (const auto& fonte : fontes)
        if (!fonte->recebimentos().isEmpty())
            throw AppException(QStringLiteral("Não é possível finalizar atendimentos com recebimentos."));
    for (const auto& fonte : fontes)
        for (const auto& ordem : fonte->ordensPagamento())
            if (ordem->pendente())
                throw AppException(
                    QStringLiteral("Não é possível finalizar atendimentos com ordens de pagamento pendentes."));

    if (fontes.size() == 1) {
        fontes.first()->finalizacaoAtendimentos = true;
        return fontes.first();
    }

    QStringList comPagamento;
    for (const auto& fonte : fontes)
        if (fonte->temPagamento()) comPagamento << fonte->tituloVendaDisplay();
    if (!comPagamento.isEmpty()) {
        std::sort(comPagamento.begin(), comPagamento.end(), [](const QString& a, const QString& b) {
            return removerAcentos(a).toLower() < removerAcentos(b).toLower();
        });
        QStringList linhas;
        for (const QString& titulo : comPagamento) linhas << QStringLiteral("•") + titulo;
        throw AppException(QStringLiteral("Atendimentos com pagamento devem ser finalizados separadamente.\n\n"
                                          "Atendimentos com pagamento:\n") +
                           linhas.join(QLatin1Char('\n')));
    }

    VendaStore::Campos campos;
    campos.tipoVenda = EnumTipoVenda::atendimento;
    campos.finalizacaoAtendimentos = true;
    campos.vendasFinalizadas = finalizadas;
    auto nova = std::make_shared<VendaStore>(std::move(campos));
    const QString idNova = nova->base().id;
    nova->setAtendimento(std::make_shared<VendaAtendimentoStore>(BaseStoreFields(Uuid::v1()), idNova, QString(), QString(),
                                                                 QStringLiteral("Finalização de atendimentos"), false,
                                                                 QString(), 1));
    const QDateTime agora = BaseDtoTime::now();
    double descontoReais = 0;
    VendaItemStores itens;
    VendaTaxaServicoStores taxas;
    for (const auto& fonte : fontes) {
        const QString titulo = fonte->tituloVendaDisplay();
        for (const auto& item : fonte->itens()) {
            auto copia = item->clone();
            // The line's own link: the line it became stays out of it (it would hold itself).
            copia->transferencia = std::make_shared<VendaItemTransferenciaStore>(VendaItemTransferenciaStore::Campos{
                .idVendaOriginal = item->idVenda,
                .idVendaItem = item->base().id,
                .dataHoraAberturaVendaOriginal = agora,
                .qtd = item->qtd(),
                .operacao = EnumOperacaoTransferencia::finalizacaoAtendimentos});
            copia->idVenda = idNova;
            itens << copia;
        }
        // The copies now stand in the composed lines; each composed line moves to a copy of its own.
        for (const auto& composicao : fonte->composicoes()) composicao->clone()->idVenda = idNova;
        // A percentage fee comes over as what it came to on its own sale: the sum of its cuts.
        for (const bool percentual : {true, false})
            for (const auto& taxa : fonte->taxasServico()) {
                if (!taxa->selecionada() || taxa->isPercentual() != percentual) continue;
                auto copia = taxa->clone();
                copia->nome = taxa->nome + QStringLiteral(" (") + titulo + QStringLiteral(")");
                if (percentual) {
                    copia->valor = fonte->preco.valorTaxaServicoPercentual(*taxa);
                    copia->tipo = EnumTipoTaxaServico::valor;
                }
                copia->idVenda = idNova;
                taxas << copia;
            }
        if (fonte->descontoPercentual() > 0) descontoReais += fonte->preco.descontoReaisTotal();
    }
    nova->setItens(itens);
    nova->setTaxasServico(taxas);
    // The joined discount is what each source granted, in money, never a percentage granted again.
    if (descontoReais > 0)
        nova->setDescontoPercentual(
            PrecoUtils::calcularDescontoPercentual(nova->preco.baseCalculoDesconto(), descontoReais));
    if (const auto& primeiro = fontes.first()->atendimento()) nova->atendimento()->setLocalizacao(primeiro->localizacao());
    nova->recriarIds();
    return nova;
}

void FinalizarAtendimentosService::finalizarAtendimentosSemItens(const QList<FinalizacaoAtendimentoDto>& atendimentos) {
    if (atendimentos.isEmpty()) throw AppException(QStringLiteral("Nenhum atendimento para finalizar."));
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        // Read again inside the deletion's own transaction: a line added since the screen read
        // them is never deleted with the "empty" services, nor one added while this runs.
        QList<VendaDto> vendas = lerVendas(atendimentos, &txn);
        for (const VendaDto& venda : vendas)
            if (venda.valorTotalLiquido > 0)
                throw AppException(QStringLiteral(
                    "Um dos atendimentos recebeu itens enquanto era finalizado. Busque os atendimentos novamente."));
        for (VendaDto& venda : vendas) vendaService_->deleteVenda(venda, &txn);
        return 0;
    });
}
