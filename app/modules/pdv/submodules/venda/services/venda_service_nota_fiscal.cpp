/*
 * Issues the fiscal document of a sale and keeps the sale linked to it. emitirNotaFiscal first
 * settles any document the sale already has, then builds a new one or reuses the pending one,
 * validates it, transmits it and stores the link. Failures in validation or transmission are
 * turned into exceptions the sale screen can tell apart, and whether the sale keeps the document
 * id depends on where the failure happened. The VendaDto is changed along the way, so its
 * idNotaFiscal after an exception is part of the result.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_emissao_nota_fiscal.h"
#include "app/modules/nota_fiscal/exceptions/exc_rejeicao.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/modules/pdv/submodules/venda/exceptions/cliente_venda_nota_fiscal_exception.h"
#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/shared/dtos/uuid.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// Wraps a failure as ExcEmissaoNotaFiscal and keeps the original as its cause. Rethrowing is how
// the text is drawn from an exception_ptr: an AppException supplies text(), other standard
// exceptions what(). Something outside both types leaves unwrapped.
[[noreturn]] void lancarEmitindo(std::exception_ptr causa) {
    QString texto;
    try {
        std::rethrow_exception(causa);
    } catch (const AppException& e) {
        texto = e.text();
    } catch (const std::exception& e) {
        texto = QString::fromUtf8(e.what());
    }
    throw ExcEmissaoNotaFiscal(causa, texto, true);
}

}  // namespace

// Builds the document and its record without storing or sending anything. Key, series, number and
// total are read back from the built NFe, so the record cannot disagree with the XML.
NotaFiscalDto VendaService::montarNotaFiscal(const VendaDto& venda, EnumModelo modelo, bool emitirNotaOffline,
                                             const std::optional<VendaClienteDto>& cliente,
                                             const std::optional<NotaFiscalDto>& notaFiscalReferenciada) {
    const NfeConfigDto config = d_.nfeBuilder->nfeConfig(true);
    NFe nfe = d_.nfeBuilder->montarNFe(venda, modelo, emitirNotaOffline, cliente, std::nullopt, notaFiscalReferenciada);
    const std::optional<NFeWebServiceConfigurationDto> endpoint =
        d_.nfeBuilder->dependencias().webServices->getWebServiceNFe(config.ambiente, modelo);
    EnviNFe envi;
    envi.versao = QStringLiteral("4.00");
    envi.idLote = nfe.infNFe->ide.nNF;
    // Synchronous only when an endpoint is configured and says so; with no endpoint the batch is
    // marked "0".
    envi.indSinc = endpoint && endpoint->transmissaoSincrona ? QStringLiteral("1") : QStringLiteral("0");
    envi.nfe = {nfe};

    NotaFiscalDto nota;
    nota.base = BaseDtoFields();
    // The id exists before transmission, so emitirNotaFiscal can look the document up by it even
    // when sending throws.
    nota.base->id = Uuid::v1();
    nota.modelo = EnumModeloHelper::getByModelo(nfe.infNFe->ide.mod).value_or(modelo);
    nota.ambienteProducao = config.ambiente == EnumAmbiente::producao;
    nota.chaveAcesso = nfe.infNFe->chaveAcesso();
    nota.serie = nfe.infNFe->ide.serie.toLongLong();
    nota.numero = nfe.infNFe->ide.nNF.toLongLong();
    const QDateTime emissao = QDateTime::fromString(nfe.infNFe->ide.dhEmi, Qt::ISODate);
    // An emission date that cannot be parsed falls back to the current time.
    nota.dataHoraEmissao = emissao.isValid() ? emissao.toLocalTime() : BaseDtoTime::now();
    nota.cnf = nfe.infNFe->ide.cNF;
    nota.valorTotal = nfe.infNFe->total->ICMSTot->vNF.toDouble();
    // Building the batch signs the document and writes its QR code.
    nota.autorizacao.xmlEnviado = envi.build().toXml();
    nota.situacao = EnumSituacaoNotaFiscal::naoEnviada;
    // Only an NFC-e can be marked offline, either on request or because the configuration is in
    // contingency. For an NF-e the flag stays false even if offline was requested.
    nota.offline = modelo == EnumModelo::NFCe &&
                   (emitirNotaOffline || config.tipoEmissaoNfce == EnumTipoEmissaoNfce::contingencia);
    nota.idDispositivo = BaseCentralizadaState::idDispositivo();
    if (notaFiscalReferenciada && notaFiscalReferenciada->base) nota.idNotaFiscalReferenciada = notaFiscalReferenciada->base->id;
    return nota;
}

void VendaService::validarEmissaoNotaFiscal(const NotaFiscalDto& nota) { d_.notaFiscalService->validarEmissao(nota); }

NotaFiscalDto VendaService::transmitirNotaFiscal(NotaFiscalDto& nota) { return d_.notaFiscalService->emitir(nota); }

NotaFiscalDto VendaService::consultarLoteNFe(NotaFiscalDto& nota) { return d_.notaFiscalService->consultarLoteNFe(nota); }

// An earlier document that is cancelled or no longer found is replaced by a new one. A live one
// must be unsent for a retry or indefinite otherwise, and other situations throw before anything
// is built.
NotaFiscalDto VendaService::emitirNotaFiscal(VendaDto& venda, const std::optional<VendaClienteDto>& cliente,
                                             bool emitirNotaOffline, bool tentarNovamente) {
    QString idAntigo;
    std::optional<NotaFiscalDto> nota;
    if (!venda.idNotaFiscal.isEmpty()) {
        idAntigo = venda.idNotaFiscal;
        std::optional<NotaFiscalDto> existente;
        if (!emitirNotaOffline) existente = d_.notaFiscalService->getById(venda.idNotaFiscal);
        if (existente && existente->situacao != EnumSituacaoNotaFiscal::cancelada) {
            if (tentarNovamente) {
                if (existente->situacao != EnumSituacaoNotaFiscal::naoEnviada)
                    throw AppException(QStringLiteral("Nota fiscal pendente da venda em situação diferente de não enviada."));
                nota = existente;
                // A retried document is the same one, so without this it would be linked as its
                // own substitute.
                idAntigo.clear();
            } else {
                if (existente->situacao != EnumSituacaoNotaFiscal::indefinida)
                    throw AppException(QStringLiteral("Erro ao tratar nota pendente.\nNota fiscal pendente da venda em "
                                                      "situação diferente de indefinida."));
                d_.notaFiscalService->tratarNotaFiscalIndefinida(*existente);
            }
        }
        // Cleared only after the checks and the resolution above, so a throw from them leaves the
        // sale pointing to its document. Only memory changes here; the row waits for
        // updateIdNotaFiscal.
        venda.idNotaFiscal.clear();
    }

    if (!nota) {
        // The customer passed in comes first, then the number typed for the sale, then the sale's
        // own customer, with CPF ahead of CNPJ. The result decides between NF-e and NFC-e.
        QString documento;
        if (cliente) documento = !cliente->cpfCliente.isEmpty() ? cliente->cpfCliente : cliente->cnpjCliente;
        if (documento.isEmpty()) documento = venda.cpfCnpjNotaFiscal;
        if (documento.isEmpty() && venda.cliente)
            documento = !venda.cliente->cpfCliente.isEmpty() ? venda.cliente->cpfCliente : venda.cliente->cnpjCliente;
        const EnumModelo modelo = EnumModeloHelper::getModeloByRegra(
            documento.isEmpty() ? std::nullopt : std::optional<QString>(documento), d_.nfeBuilder->nfeConfig());
        // Outside the try blocks, so an error while building reaches the caller as it is, not
        // wrapped.
        nota = montarNotaFiscal(venda, modelo, emitirNotaOffline, cliente);
    }

    try {
        validarEmissaoNotaFiscal(*nota);
    } catch (...) {
        // A retried document is already stored, so the id cleared above is put back. A new one
        // that fails validation was not sent and leaves the sale without a document.
        if (tentarNovamente && nota->base) venda.idNotaFiscal = nota->base->id;
        lancarEmitindo(std::current_exception());
    }

    NotaFiscalDto armazenada;
    try {
        armazenada = transmitirNotaFiscal(*nota);
        // The old document can point to its substitute only once the new one has been stored.
        if (!idAntigo.isEmpty() && armazenada.base) d_.notaFiscalService->vincularNotaSubstituta(idAntigo, armazenada.base->id);
    } catch (const ExcRejeicao& rejeicao) {
        const std::optional<QString> codigo = rejeicao.codigo();
        const bool nfe = nota->modelo == EnumModelo::NFe;
        // Code 209 concerns the issuing company and applies to both models. The four below concern
        // the recipient and are translated only for an NF-e; on an NFC-e they fall through to the
        // general error.
        if (codigo == QStringLiteral("209")) throw ExcDadosEmpresaInvalido(rejeicao.mensagem());
        if (nfe && codigo == QStringLiteral("719")) throw NFeSemAIdentificacaoDoDestinatarioException(venda);
        if (nfe && codigo == QStringLiteral("726")) throw NFeSemEnderecoDoDestinatarioException(venda);
        if (nfe && codigo == QStringLiteral("210")) throw NFeIEDestinatarioInvalidaException(venda);
        if (nfe && codigo == QStringLiteral("233")) throw NFeIEDestinatarioNaoCadastradaException(venda);
        QString produto;
        // Zero-based, negative when the message names no line: "[nItem:2]" gives 1, so det[1]
        // supplies the product name. The bounds check covers a position beyond the lines sent.
        const int posicao = NotaFiscalService::getPosicaoItem(rejeicao.mensagem());
        if (posicao >= 0)
            if (const std::optional<EnviNFe> enviado = nota->autorizacao.getEnviNFe())
                if (!enviado->nfe.isEmpty() && enviado->nfe.first().infNFe &&
                    posicao < enviado->nfe.first().infNFe->det.size())
                    produto = enviado->nfe.first().infNFe->det[posicao].prod->xProd;
        // The rejection is rebuilt with the longer message but the same XML and code, so the cause
        // can still be examined. Exceptions thrown in this handler do not enter the catch-all
        // below, so the sale is not linked to a rejected document.
        lancarEmitindo(std::make_exception_ptr(
            ExcRejeicao(rejeicao.mensagem() + QStringLiteral(" ") + produto, rejeicao.xml(), codigo)));
    } catch (...) {
        // The transmission stored the document as indefinite or in processing: the sale keeps it,
        // stored too, since SEFAZ may have authorised it and a retry must find it rather than
        // number a second document for the sale.
        if (nota->base && d_.notaFiscalService->getById(nota->base->id)) {
            venda.idNotaFiscal = nota->base->id;
            updateIdNotaFiscal(venda);
        }
        lancarEmitindo(std::current_exception());
    }
    venda.idNotaFiscal = armazenada.base ? armazenada.base->id : nota->base->id;
    updateIdNotaFiscal(venda);
    return armazenada;
}

// Raises the version in memory first, so the row is written with the new number. The sale and the
// version of its atendimento, if it has one, are saved in one transaction, so one is not updated
// without the other.
void VendaService::updateIdNotaFiscal(VendaDto& venda) {
    VendaRepositoryLocal::incrementarVersao(&venda);
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        repository().updateIdNotaFiscal(venda, txn);
        if (venda.atendimento) d_.atendimentoRepository->updateVersao(*venda.atendimento, txn);
        return 0;
    });
}
