#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>

#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/services/venda_vinculos_locais.h"
#include "app/shared/sqflite/sql_row_cursor.h"

namespace venda_sinc_service {
namespace {

// Read by position: a feed looks up the operators of every sale it downloads.
QList<OperadorSimple> operadores(const QString& condicao, const QVariantList& argumentos) {
    QList<OperadorSimple> lidos;
    SQFLiteHelper().getDb()->forEachRow(QStringLiteral("SELECT id_operador, nome FROM operador WHERE ") + condicao,
                                        argumentos,
                                        [&lidos](const SqlRowCursor& row) { lidos.append({row.text(0), row.text(1)}); });
    return lidos;
}

bool aguardaLoja(const VendaDto& venda) {
    return venda.delivery && (venda.delivery->status == EnumDeliveryPedidoStatus::aguardandoConfirmacao ||
                              venda.delivery->status == EnumDeliveryPedidoStatus::aberto);
}

}  // namespace
}  // namespace venda_sinc_service

VendaSincService::VendaSincService(Dependencias d) : BaseSincService(d.repository), d_(std::move(d)) {}

QList<VendaDto> VendaSincService::updatePatch(const JsonPatchDocument& documento) {
    QList<VendaDto> vendas;
    for (const VendaContract& contract : BaseSincService::updatePatch(documento))
        if (contract.record()) vendas.append(*contract.record());
    return vendas;
}

void VendaSincService::finalizarAtendimentos(const nlohmann::ordered_json& corpo) {
    try {
        BaseCentralizadaApi::post(QStringLiteral("finalizarAtendimentos"), corpo);
    } catch (const NoContentException&) {
    }
}

nlohmann::ordered_json VendaSincService::transferirItens(const nlohmann::ordered_json& corpo) {
    return BaseCentralizadaApi::post(QStringLiteral("vendaTransferencia"), corpo);
}

std::optional<VendaDto> VendaSincService::getById(const QString& id) { return vendaDaResposta(caminho(id)); }

std::optional<VendaDto> VendaSincService::getByIdMesa(const QString& idMesa) {
    return vendaDaResposta(QStringLiteral("vendas/atendimento-da-mesa/") + Api::pathSegment(idMesa));
}

std::optional<VendaDto> VendaSincService::getByIdComanda(const QString& idComanda) {
    return vendaDaResposta(QStringLiteral("vendas/atendimento-da-comanda/") + Api::pathSegment(idComanda));
}

std::optional<VendaDto> VendaSincService::vendaDaResposta(const QString& path) {
    try {
        VendaContract contract;
        contract.fromJson(BaseCentralizadaApi::get(path));
        return contract.record();
    } catch (const NoContentException&) {
        return std::nullopt;
    }
}

VendaDto VendaSincService::antesDeSalvar(const VendaDto& venda) {
    VendaDto pronta = venda;
    antesDeSalvar(pronta);
    manterVinculosLocais(pronta, true);
    return pronta;
}

void VendaSincService::antesDeSalvar(VendaDto& venda) {
    const QString id = venda.base ? venda.base->id : QString();
    const bool finalizadaEmAtendimento = venda.tipoVenda == EnumTipoVenda::atendimento && venda.dataHoraFinalizada.isValid();
    if ((finalizadaEmAtendimento || venda.tipoVenda == EnumTipoVenda::delivery) && !fila_.getByIdEntidade(id).isEmpty())
        throw AppException(QStringLiteral("Venda ainda está na fila de sincronização para ser enviada para o Cloud."));

    // The operators this sale names, as each is first looked up.
    QList<OperadorSimple> conhecidos;
    const QString& dispositivo = venda.idDispositivo;
    const QString idCliente = venda.idCliente();
    if (!idCliente.isEmpty() && !existeLocalmente(QStringLiteral("cliente"), QStringLiteral("id_cliente"), idCliente))
        d_.buscar(QStringLiteral("cliente"), idCliente, dispositivo);
    for (VendaItemDto& item : venda.itens) {
        buscarPontoEProduto(item.idPontoImpressaoConfig, item.idProduto, dispositivo);
        for (const VendaItemComplementoItemDto& complemento : item.vendaItemComplementoItems)
            if (!complemento.idComplemento.isEmpty() &&
                !existeLocalmente(QStringLiteral("prod_complemento"), QStringLiteral("id_prod_complemento"), complemento.idComplemento))
                d_.buscar(QStringLiteral("prod_complemento"), complemento.idComplemento, dispositivo);
        // The line's JSON carries only the operator's id.
        if (item.operador && !item.operador->idOperador.isEmpty())
            item.operador->nome = operador(conhecidos, item.operador->idOperador).nome;
    }
    for (const VendaItemComposicaoDto& composicao : venda.composicoes)
        buscarPontoEProduto(composicao.idPontoImpressaoConfig, composicao.idProduto, dispositivo);
    buscarSeAusente(d_.buscar, QStringLiteral("nota_fiscal"), venda.idNotaFiscal);
    if (!venda.idOperador.isEmpty()) operador(conhecidos, venda.idOperador);
}

void VendaSincService::buscarPontoEProduto(const QString& idPontoImpressao, const QString& idProduto,
                                           const QString& idDispositivo) {
    if (!idPontoImpressao.isEmpty() &&
        !existeLocalmente(QStringLiteral("config_ponto_impressao"), QStringLiteral("id_config_ponto_impressao"), idPontoImpressao))
        d_.buscar(QStringLiteral("config_ponto_impressao"), idPontoImpressao, idDispositivo);
    if (!idProduto.isEmpty() && !existeLocalmente(QStringLiteral("produto"), QStringLiteral("id_produto"), idProduto))
        d_.buscar(QStringLiteral("produto"), idProduto, idDispositivo);
}

// A live operator of this device is read by its id alone: the sale names one or two, and reading
// every operator for each downloaded sale would cost a feed of a thousand sales a thousand reads
// of the whole table; and the name read for one sale of a feed run serves its next sales.
OperadorSimple VendaSincService::operador(QList<OperadorSimple>& conhecidos, const QString& idOperador) {
    namespace f = venda_sinc_service;
    for (const OperadorSimple& conhecido : conhecidos)
        if (conhecido.idOperador == idOperador) return conhecido;
    // A live one an earlier sale of the feed run read is taken as it was read.
    const auto vivo = [&] {
        if (const std::optional<QString> nome = FeedEmGrupo::lidoNoGrupo(QStringLiteral("operador"), idOperador))
            return QList<OperadorSimple>{{idOperador, *nome}};
        QList<OperadorSimple> lidos = f::operadores(QStringLiteral("id_operador = ? AND data_hora_deletado IS NULL"), {idOperador});
        if (!lidos.isEmpty()) FeedEmGrupo::guardarLido(QStringLiteral("operador"), idOperador, lidos.first().nome);
        return lidos;
    };
    QList<OperadorSimple> buscado = vivo();
    // One that the feed run being made ready brings is taken from the run once it is written
    // instead of being fetched.
    if (buscado.isEmpty() && FeedEmGrupo::gravarSeTrouxer(QStringLiteral("operador"), idOperador)) buscado = vivo();
    if (buscado.isEmpty()) {
        d_.buscar(QStringLiteral("operador"), idOperador, BaseCentralizadaState::idDispositivo());
        buscado = f::operadores(QStringLiteral("id_operador = ?"), {idOperador});
    }
    if (buscado.isEmpty()) throw AppException(QStringLiteral("Erro ao buscar dado na sincronização."));
    conhecidos.append(buscado.first());
    return buscado.first();
}

// The sale as the centralised base sends it never names the fiscal document this device linked
// to it nor always its returned lines' vouchers: a link is taken from the download only when the
// document it names is here (a fiscal document was fetched before), else this device's stays.
void VendaSincService::manterVinculosLocais(VendaDto& venda, bool guardadaAqui) {
    if (!venda.base) return;
    const QList<SqlRow> local =
        guardadaAqui ? SQFLiteHelper().getDb()->rawQuery(QStringLiteral("SELECT id_nota_fiscal FROM venda WHERE id_venda = ?"),
                                                         {venda.base->id})
                     : QList<SqlRow>();
    VendaDto guardada;
    if (!local.isEmpty()) guardada.idNotaFiscal = local.first().value(QStringLiteral("id_nota_fiscal")).toString();
    // A sale new to this device has no returned lines here to keep vouchers of.
    const QList<SqlRow> devolvidos =
        local.isEmpty() ? QList<SqlRow>()
                        : SQFLiteHelper().getDb()->rawQuery(
                              QStringLiteral("SELECT id_venda_item_devolvido, id_cupom_troca FROM venda_item_devolvido WHERE id_venda = ?"),
                              {venda.base->id});
    for (const SqlRow& row : devolvidos) {
        VendaItemDevolvidoDto devolvido;
        devolvido.base.id = row.value(QStringLiteral("id_venda_item_devolvido")).toString();
        devolvido.idCupomTroca = row.value(QStringLiteral("id_cupom_troca")).toString();
        guardada.itensDevolvidos.append(devolvido);
    }
    for (VendaItemDevolvidoDto& devolvido : venda.itensDevolvidos)
        if (!devolvido.idCupomTroca.isEmpty() &&
            !existeNaTabela(QStringLiteral("cupom_troca"), QStringLiteral("id_cupom_troca"), devolvido.idCupomTroca))
            devolvido.idCupomTroca.clear();
    VendaVinculosLocais::manter(venda, guardada);
}

void VendaSincService::depoisDeSalvar(const VendaDto& venda) {
    salvas().savedOnThreadOf(QCoreApplication::instance(), venda);
    if (d_.silenciarAvisosSonoros && d_.pollerDeliveryAtivo && d_.pollerDeliveryAtivo() &&
        !repository().exists(QStringLiteral("delivery_status = ?"),
                             {static_cast<int>(EnumDeliveryPedidoStatus::aguardandoConfirmacao)}))
        d_.silenciarAvisosSonoros();
    if (venda_sinc_service::aguardaLoja(venda) && d_.recontarDeliveriesAguardando) d_.recontarDeliveriesAguardando();
}

// The version goes up before the sale is sent. A counter sale's row keeps its own: the
// centralised base's copy is the one that moves on.
void VendaSincService::onSincToCloud(VendaDto& venda) {
    VendaRepositoryLocal::incrementarVersao(&venda);
    if (venda.tipoVenda == EnumTipoVenda::negociacao) return;
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        repository().updateVersao(venda, txn);
        if (venda.tipoVenda == EnumTipoVenda::atendimento && venda.atendimento)
            VendaAtendimentoRepository().updateVersao(*venda.atendimento, txn);
        return 0;
    });
}

// Only what is still being served travels: open table sales and unfinished delivery orders.
void VendaSincService::enviarCargaInicial(LoadingDialogController& loading) {
    VendaReadOptions options;
    options.where = QStringLiteral(
        "(venda.data_hora_finalizada IS NULL AND venda.tipo_venda = ?) OR (venda.delivery_status != ? AND venda.tipo_venda = ?)");
    options.whereArgs = {EnumTipoVendaHelper::value(EnumTipoVenda::atendimento),
                         static_cast<int>(EnumDeliveryPedidoStatus::finalizado),
                         EnumTipoVendaHelper::value(EnumTipoVenda::delivery)};
    QList<VendaDto> vendas = repository().getFullVendas(options);
    std::stable_sort(vendas.begin(), vendas.end(), [](const VendaDto& a, const VendaDto& b) {
        const QDateTime criadoA = a.base ? a.base->dataHoraCriado : QDateTime();
        const QDateTime criadoB = b.base ? b.base->dataHoraCriado : QDateTime();
        if (criadoA.isNull() || criadoB.isNull()) return criadoA.isNull() && !criadoB.isNull();
        return criadoA < criadoB;
    });
    if (vendas.isEmpty()) return;
    limparTabela();
    const qsizetype total = vendas.size();
    for (qsizetype enviados = 0; enviados < total; enviados += dadosPorRequisicao()) {
        loading.setMessage(QStringLiteral("Enviando atendimentos\n") + QString::number(enviados) + QStringLiteral(" de ") +
                           QString::number(total) + QStringLiteral(" já enviados."));
        cargaInicial(vendas.mid(enviados, dadosPorRequisicao()));
    }
}

// Each page is written in sale-code order, each sale's receivables with it: the sales whose
// receivables have no receipt first and then those receivables, then every sale with receipts
// right before its own receivables, then the sales without any. A fiscal document the
// documents' own download left out (the operator declined its XMLs) is fetched first, so the
// sale keeps its link to a row that is there. One the centralised base answers it does not
// have (404, or no record in its answer) can never arrive: the sale is written without the
// link rather than blocking the device's load for good; any other failure (the network)
// fails the load, to be retried.
void VendaSincService::buscarCargaInicial(LoadingDialogController& loading) {
    const auto contas = std::make_shared<ContaPagarReceberRepositoryLocal>();
    BaseSincService::buscarCargaInicial(loading, [this, contas](QList<VendaDto>& pagina, Batch& batch) {
        for (VendaDto& venda : pagina) {
            const auto semVinculo = [&venda] {
                qWarning().noquote() << "Nota fiscal" << venda.idNotaFiscal << "da venda" << (venda.base ? venda.base->id : QString())
                                     << "ausente na base centralizada: venda gravada sem o vínculo.";
                venda.idNotaFiscal.clear();
            };
            try {
                buscarSeAusente(d_.buscar, QStringLiteral("nota_fiscal"), venda.idNotaFiscal);
            } catch (const NotFoundException&) {
                semVinculo();
            } catch (const NoContentException&) {
                semVinculo();
            } catch (const ApiException& e) {
                // A 200 carrying no record (an empty or null body) is the base's other way of
                // saying it lacks it; any other answer that is no record still fails the load.
                if (e.statusCode() != 200 || !e.data().is_null()) throw;
                semVinculo();
            }
        }
        QList<VendaDto> ordenadas = pagina;
        std::stable_sort(ordenadas.begin(), ordenadas.end(),
                         [](const VendaDto& a, const VendaDto& b) { return a.codigoVenda < b.codigoVenda; });
        QList<VendaDto> semRecebimento;
        QList<VendaDto> semContas;
        QList<ContaPagarReceberDto> contasSemRecebimento;
        QList<VendaDto> comRecebimento;
        for (VendaDto& venda : ordenadas) {
            if (venda.contasPagarReceber.isEmpty()) {
                semContas.append(venda);
            } else if (venda.recebimentosPagamentos.isEmpty()) {
                semRecebimento.append(venda);
                contasSemRecebimento.append(venda.contasPagarReceber);
            } else {
                comRecebimento.append(venda);
            }
        }
        repository().saveInBatch(semRecebimento, batch);
        contas->saveInBatch(contasSemRecebimento, batch);
        for (VendaDto& venda : comRecebimento) {
            QList<VendaDto> uma{venda};
            repository().saveInBatch(uma, batch);
            contas->saveInBatch(venda.contasPagarReceber, batch);
        }
        repository().saveInBatch(semContas, batch);
    });
}
