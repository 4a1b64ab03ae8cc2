/*
 * Sends manifestation events for purchase invoices to SEFAZ in signed batches and marks the
 * answered ones as done. A first pass acknowledges every invoice; those refused as past the term
 * get one second pass as confirmations. Marks are gathered across all batches of a pass and stored
 * only when the pass ends, so a refused batch discards the marks of its own pass but not those of
 * an earlier one.
 */
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <QHash>

#include "app/shared/utils/coleta_erros_util.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"

namespace nota_fiscal_compra_manifestacao {

// SEFAZ takes at most this many events in one batch.
constexpr qsizetype kEventosPorLote = 20;

// Status of the batch as a whole; each event inside still carries its own status.
const QString kLoteProcessado = QStringLiteral("128");
const QString kForaDoPrazo = QStringLiteral("596");

// Registered, registered without its document, or registered before: the invoice is done.
bool manifestada(const QString& cStat) {
    return cStat == QLatin1String("135") || cStat == QLatin1String("136") || cStat == QLatin1String("573");
}

}  // namespace nota_fiscal_compra_manifestacao

EnvEvento NotaFiscalCompraService::_montarXmlManifestacaoDFe(EnumTipoManifestacao tipo,
                                                             const QList<NotaFiscalCompraDto>& notas,
                                                             const ContextoDfe& contexto) {
    const QString codigo = EnumTipoManifestacaoExtension::codigo(tipo);
    const SignatureHelper assinatura(QStringLiteral("infEvento"), contexto.certificado);
    EnvEvento envEvento;
    envEvento.versao = QStringLiteral("1.00");
    envEvento.idLote = QStringLiteral("000000000000000");
    for (const NotaFiscalCompraDto& nota : notas) {
        // The id must agree with the fields beside it: code, key, then the sequence in two digits,
        // so an acknowledgement gives "ID210210" + key + "01" while nSeqEvento is "1".
        const InfEvento infEvento({.CNPJ = contexto.cnpj,
                                   .cOrgao = QStringLiteral("91"),
                                   .chNFe = nota.chaveAcesso,
                                   .detEvento = DetEvento({.descEvento = EnumTipoManifestacaoExtension::descricao(tipo)}),
                                   .dhEvento = BaseDtoTime::now(),
                                   .id = QStringLiteral("ID") + codigo + nota.chaveAcesso + QStringLiteral("01"),
                                   .nSeqEvento = QStringLiteral("1"),
                                   .tpAmb = QString::number(EnumAmbienteHelper::value(contexto.nfeConfig.ambiente)),
                                   .tpEvento = codigo,
                                   .CPF = contexto.cpf});
        envEvento.evento << Evento(QStringLiteral("1.00"), infEvento, assinatura);
    }
    return envEvento;
}

void NotaFiscalCompraService::manifestarAposConsultaDFe() { manifestarDFe(repository().getAllNotasSemManifestacao()); }

void NotaFiscalCompraService::manifestarDFe(const QList<NotaFiscalCompraDto>& notas) {
    using namespace nota_fiscal_compra_manifestacao;
    // Must precede contextoDfe(), which throws when the company, settings or certificate are
    // missing; an empty list needs none of them.
    if (notas.isEmpty()) return;
    const ContextoDfe contexto = contextoDfe();
    const NFeWebService webService(contexto.certificado, contexto.webService);
    QList<NotaFiscalCompraDto> pendentes = notas;
    EnumTipoManifestacao tipo = EnumTipoManifestacao::cienciaOperacao;
    while (!pendentes.isEmpty()) {
        QHash<QString, qsizetype> porChave;
        // Answers are matched by access key, not by position; if a key is repeated in the list,
        // the last index wins.
        for (qsizetype i = 0; i < pendentes.size(); ++i) porChave.insert(pendentes.at(i).chaveAcesso, i);
        QList<Operations> marcas;
        QList<NotaFiscalCompraDto> segundaPassagem;
        // mid() shortens the last slice: 45 invoices give batches of 20, 20 and 5.
        for (qsizetype inicio = 0; inicio < pendentes.size(); inicio += kEventosPorLote) {
            const EnvEvento lote = _montarXmlManifestacaoDFe(tipo, pendentes.mid(inicio, kEventosPorLote), contexto);
            const RespostaSefaz resposta = webService.manifestarDFe(lote.build().toXml());
            RetEnvEvento retorno;
            retorno.parse(resposta.elemento);
            // With 25 invoices and the second batch refused, the 20 already answered stay unmarked
            // and are sent again by a later call, where a 573 answer counts as done.
            if (retorno.cStat != kLoteProcessado)
                throw AppException(retorno.xMotivo.isNull() ? QStringLiteral("null") : retorno.xMotivo);
            // Walks the answers rather than the invoices sent, so an invoice the answer omits
            // stays unmarked for a later call.
            for (const RetEvento& retEvento : retorno.retEvento) {
                const QString& chave = retEvento.infEvento->chNFe;
                const QString& cStat = retEvento.infEvento->cStat;
                const auto encontrada = porChave.constFind(chave);
                const NotaFiscalCompraDto* nota = encontrada == porChave.cend() ? nullptr : &pendentes.at(*encontrada);
                if (cStat == kForaDoPrazo) {
                    // A 596 answer to the confirmation is neither queued, marked nor reported,
                    // which limits the loop to two passes.
                    if (nota && tipo == EnumTipoManifestacao::cienciaOperacao) segundaPassagem << *nota;
                    continue;
                }
                // Any status other than 596 marks the invoice, even an unexpected one such as 217,
                // which is also reported below and not sent again.
                if (nota) marcas << Operations(QStringLiteral("ManifestacaoRealizada"), true, nota->base->id);
                if (!manifestada(cStat))
                    ColetaErrosUtil::manifestacaoDfe(cStat, chave, EnumTipoManifestacaoExtension::descricao(tipo), QString());
            }
        }
        pendentes.clear();
        if (!marcas.isEmpty()) {
            // Runs before the local write, so an exception here leaves the local rows unmarked.
            if (BaseCentralizadaState::ativada()) updatePatch(marcas);
            SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
                for (const Operations& marca : marcas)
                    repository().updateManifestacaoRealizada(marca.id(), txn, marca.value().get<bool>());
            });
        }
        // When nothing was queued, pendentes stays empty and the loop ends.
        if (!segundaPassagem.isEmpty()) {
            tipo = EnumTipoManifestacao::confirmacaoOperacao;
            pendentes = segundaPassagem;
        }
    }
}
