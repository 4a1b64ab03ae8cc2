/*
 * Turns a goods return into an NF-e record and carries it through emission, cancellation and
 * sharing. Both kinds of document take the same path: the builder in d_ produces the NFe,
 * notaFiscalDe wraps it in a lot and an unsent record, and emitir validates and transmits that
 * record. The lot XML stored in the record is the link between the steps, since emitir parses it
 * back to explain a rejection. Lookups, cancellation and undetermined outcomes are delegated to
 * the invoice service.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/utils/zip_utils.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"
#include "pkg_utils/utils/safe_file_name.h"

NotaFiscalDto DevolucaoFornecedorService::montarNotaFiscalDevolucao(const DevolucaoFornecedorDto& devolucao) const {
    return notaFiscalDe(d_.nfeBuilder->montarNFeDevolucao(devolucao));
}

NotaFiscalDto DevolucaoFornecedorService::montarNotaFiscalRessarcimento(const DevolucaoFornecedorDto& devolucao,
                                                                        const std::optional<ValoresRessarcimentoManual>& manuais) const {
    // An empty manuais, or a typed 0 in it, makes the amounts come from the return's lines; 12 and
    // 0 give 12.00 for ICMS-ST and the lines' own sum for FCP-ST.
    return notaFiscalDe(d_.nfeBuilder->montarNFeRessarcimento(devolucao, manuais));
}

NotaFiscalDto DevolucaoFornecedorService::emitirNotaFiscalRessarcimento(const DevolucaoFornecedorDto& devolucao,
                                                                        const std::optional<ValoresRessarcimentoManual>& manuais) {
    return emitir(montarNotaFiscalRessarcimento(devolucao, manuais));
}

NotaFiscalDto DevolucaoFornecedorService::notaFiscalDe(const NFe& nfe) const {
    const NfeConfigDto config = d_.nfeBuilder->nfeConfig();
    const std::optional<NFeWebServiceConfigurationDto> endpoint = d_.webServices->getWebServiceNFe(config.ambiente, EnumModelo::NFe);
    const Ide& ide = nfe.infNFe->ide;
    EnviNFe envi;
    envi.versao = QStringLiteral("4.00");
    envi.idLote = ide.nNF;
    // Without a configured endpoint the lot is marked asynchronous.
    envi.indSinc = endpoint && endpoint->transmissaoSincrona ? QStringLiteral("1") : QStringLiteral("0");
    envi.nfe = {nfe};
    NotaFiscalDto nota;
    nota.base = BaseDtoFields();
    nota.modelo = EnumModelo::NFe;
    nota.ambienteProducao = config.ambiente == EnumAmbiente::producao;
    // The whole lot is stored, not the bare NF-e, so readers must parse it as EnviNFe.
    nota.autorizacao.xmlEnviado = envi.build().toXml();
    nota.chaveAcesso = nfe.infNFe->chaveAcesso();
    nota.serie = ide.serie.toLongLong();
    nota.numero = ide.nNF.toLongLong();
    const QDateTime emissao = QDateTime::fromString(ide.dhEmi, Qt::ISODate);
    // An emission date that does not parse falls back to the current time, so the record always
    // has a date.
    nota.dataHoraEmissao = emissao.isValid() ? emissao.toLocalTime() : QDateTime::currentDateTime();
    nota.valorTotal = nfe.infNFe->total && nfe.infNFe->total->ICMSTot ? nfe.infNFe->total->ICMSTot->vNF.toDouble() : 0;
    nota.cnf = ide.cNF;
    nota.situacao = EnumSituacaoNotaFiscal::naoEnviada;
    nota.idDispositivo = BaseCentralizadaState::idDispositivo();
    return nota;
}

NotaFiscalDto DevolucaoFornecedorService::emitirNotaFiscalDevolucao(const DevolucaoFornecedorDto& devolucao) {
    return emitir(montarNotaFiscalDevolucao(devolucao));
}

NotaFiscalDto DevolucaoFornecedorService::emitir(NotaFiscalDto nota) {
    try {
        d_.notaFiscalService->validarEmissao(nota);
    } catch (const AppException& e) {
        // The flag false marks a failure before transmission; the original exception travels
        // inside the wrapper.
        throw ExcEmissaoNotaFiscal(std::current_exception(), e.text(), false);
    }
    try {
        return d_.notaFiscalService->emitir(nota);
    } catch (const ExcRejeicao& e) {
        // The item SEFAZ names is told by its product, as the operator knows it.
        QString produto;
        // The position is zero-based and negative when no item is named: "[nItem:2]" gives 1, the
        // second det.
        const int posicao = NotaFiscalService::getPosicaoItem(e.mensagem());
        if (posicao >= 0) {
            EnviNFe enviado;
            enviado.parse(XmlElement::fromXml(nota.autorizacao.xmlEnviado));
            if (!enviado.nfe.isEmpty() && enviado.nfe.first().infNFe && posicao < enviado.nfe.first().infNFe->det.size()) {
                const Det& det = enviado.nfe.first().infNFe->det.at(posicao);
                if (det.prod) produto = det.prod->xProd;
            }
        }
        const QString texto = e.mensagem() + u' ' + produto;
        // The rejection is rebuilt with its XML and code so that the inner exception and the
        // wrapper carry the same completed text. This throw leaves the function, as the catch
        // below does not handle exceptions raised in a sibling handler.
        throw ExcEmissaoNotaFiscal(std::make_exception_ptr(ExcRejeicao(texto, e.xml(), e.codigo())), texto, true);
    } catch (...) {
        // The record starts as naoEnviada, so indefinida here means the failed attempt changed it;
        // any other failure goes on to the caller.
        if (nota.situacao == EnumSituacaoNotaFiscal::indefinida) return nota;
        throw;
    }
}

std::optional<NotaFiscalDto> DevolucaoFornecedorService::buscarNotaFiscal(const QString& id) const {
    return d_.notaFiscalService->getById(id);
}

NotaFiscalDto DevolucaoFornecedorService::cancelarNFe(NotaFiscalDto nota) {
    // Tests the situation of the record passed in, before any event is sent to SEFAZ.
    if (nota.situacao != EnumSituacaoNotaFiscal::autorizada)
        throw AppException(QStringLiteral("Somente NF-e na situação Autorizada pode ser cancelada."));
    return d_.notaFiscalService->cancelar(nota);
}

std::optional<NotaFiscalDto> DevolucaoFornecedorService::tratarNotaFiscalIndefinida(NotaFiscalDto nota) {
    // No value comes back when SEFAZ never received the note and the record is discarded; one it
    // had authorised returns as cancelada.
    return d_.notaFiscalService->tratarNotaFiscalIndefinida(nota);
}

CompartilhamentoNotaFiscal DevolucaoFornecedorService::arquivosCompartilhamento(const NotaFiscalDto& nota) const {
    CompartilhamentoNotaFiscal c;
    // The key is a stored value: only a real key names the file.
    c.titulo = QStringLiteral("NF-e Devolução ") + SafeFileName::ofChaveAcesso(nota.chaveAcesso, QStringLiteral("sem chave"));
    const QStringList arquivos = d_.notaFiscalService->gerarArquivosDanfe(nota.base ? nota.base->id : QString()).files();
    // The title also names the zip. With no files generated, the list stays empty and no zip is
    // created.
    if (!arquivos.isEmpty()) c.arquivos << ZipUtils::create(c.titulo, arquivos);
    return c;
}
