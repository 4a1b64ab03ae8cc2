#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"

#include <QHash>

#include "app/modules/estoque/submodules/devolucao_fornecedor/exceptions/exc_dados_empresa_invalido.h"
#include "app/modules/nota_fiscal/services/contexto_sefaz.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_env_evento.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_web_service/nfe_web_service.h"
#include "pkg_utils/extensions/string_extension.h"

namespace nota_fiscal_compra_manifestacao {

// SEFAZ takes at most this many events in one batch.
constexpr qsizetype kEventosPorLote = 20;

const QString kLoteProcessado = QStringLiteral("128");
const QString kForaDoPrazo = QStringLiteral("596");

// Registered, registered without its document, or registered before: the invoice is done.
bool manifestada(const QString& cStat) {
    return cStat == QLatin1String("135") || cStat == QLatin1String("136") || cStat == QLatin1String("573");
}

}  // namespace nota_fiscal_compra_manifestacao

struct NotaFiscalCompraService::ContextoManifestacao {
    NfeConfigDto nfeConfig;
    std::shared_ptr<const NFeWebServiceConfigurationDto> webService;
    Certificate certificado;
    // The author of the events: the company's CNPJ, else its CPF, by their digits.
    QString cnpj;
    QString cpf;
};

NotaFiscalCompraService::ContextoManifestacao NotaFiscalCompraService::contextoManifestacao() const {
    const std::optional<DadosEmpresaDto> empresa = consultaDfe_.dadosEmpresa ? consultaDfe_.dadosEmpresa() : std::nullopt;
    if (!empresa) throw ExcDadosEmpresaInvalido(QStringLiteral("Os dados da empresa não foram cadastrados."));
    if (!consultaDfe_.nfeConfig) throw AppException(ContextoSefaz::kSemConfiguracao);
    ContextoManifestacao contexto;
    contexto.nfeConfig = ContextoSefaz::configuracao(*consultaDfe_.nfeConfig);
    const std::optional<NFeWebServiceConfigurationDto> webService =
        consultaDfe_.webServices ? consultaDfe_.webServices->getWebServiceNFe(contexto.nfeConfig.ambiente, EnumModelo::NFe)
                            : std::nullopt;
    if (!webService) throw AppException(QStringLiteral("As configurações do DF-e não foram encontradas."));
    contexto.webService = std::make_shared<const NFeWebServiceConfigurationDto>(*webService);
    const std::optional<Certificate> certificado = consultaDfe_.certificado ? consultaDfe_.certificado() : std::nullopt;
    if (!certificado) throw AppException(QStringLiteral("O certificado digital não foi selecionado."));
    contexto.certificado = *certificado;
    // The company's document is kept masked or bare alike; only its digits tell which it is.
    const QString documento = StringExtension::removerMaskCpfCnpj(empresa->cpfCnpj);
    if (documento.size() == 14) contexto.cnpj = documento;
    if (documento.size() == 11) contexto.cpf = documento;
    return contexto;
}

EnvEvento NotaFiscalCompraService::_montarXmlManifestacaoDFe(EnumTipoManifestacao tipo,
                                                             const QList<NotaFiscalCompraDto>& notas,
                                                             const ContextoManifestacao& contexto) {
    const QString codigo = EnumTipoManifestacaoExtension::codigo(tipo);
    const SignatureHelper assinatura(QStringLiteral("infEvento"), contexto.certificado);
    EnvEvento envEvento;
    envEvento.versao = QStringLiteral("1.00");
    envEvento.idLote = QStringLiteral("000000000000000");
    for (const NotaFiscalCompraDto& nota : notas) {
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

void NotaFiscalCompraService::manifestarDFe(const QList<NotaFiscalCompraDto>& notas) {
    using namespace nota_fiscal_compra_manifestacao;
    if (notas.isEmpty()) return;
    const ContextoManifestacao contexto = contextoManifestacao();
    const NFeWebService webService(contexto.certificado, contexto.webService);
    QList<NotaFiscalCompraDto> pendentes = notas;
    EnumTipoManifestacao tipo = EnumTipoManifestacao::cienciaOperacao;
    while (!pendentes.isEmpty()) {
        QHash<QString, qsizetype> porChave;
        for (qsizetype i = 0; i < pendentes.size(); ++i) porChave.insert(pendentes.at(i).chaveAcesso, i);
        QList<Operations> marcas;
        QList<NotaFiscalCompraDto> segundaPassagem;
        for (qsizetype inicio = 0; inicio < pendentes.size(); inicio += kEventosPorLote) {
            const EnvEvento lote = _montarXmlManifestacaoDFe(tipo, pendentes.mid(inicio, kEventosPorLote), contexto);
            const RespostaSefaz resposta = webService.manifestarDFe(lote.build().toXml());
            RetEnvEvento retorno;
            retorno.parse(resposta.elemento);
            if (retorno.cStat != kLoteProcessado)
                throw AppException(retorno.xMotivo.isNull() ? QStringLiteral("null") : retorno.xMotivo);
            for (const RetEvento& retEvento : retorno.retEvento) {
                const QString& chave = retEvento.infEvento->chNFe;
                const QString& cStat = retEvento.infEvento->cStat;
                const auto encontrada = porChave.constFind(chave);
                const NotaFiscalCompraDto* nota = encontrada == porChave.cend() ? nullptr : &pendentes.at(*encontrada);
                if (cStat == kForaDoPrazo) {
                    if (nota && tipo == EnumTipoManifestacao::cienciaOperacao) segundaPassagem << *nota;
                    continue;
                }
                if (nota) marcas << Operations(QStringLiteral("ManifestacaoRealizada"), true, nota->base->id);
                if (!manifestada(cStat))
                    ColetaErrosUtil::manifestacaoDfe(cStat, chave, EnumTipoManifestacaoExtension::descricao(tipo), QString());
            }
        }
        pendentes.clear();
        if (!marcas.isEmpty()) {
            if (BaseCentralizadaState::ativada()) updatePatch(marcas);
            SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
                for (const Operations& marca : marcas)
                    repository().updateManifestacaoRealizada(marca.id(), txn, marca.value().get<bool>());
            });
        }
        if (!segundaPassagem.isEmpty()) {
            tipo = EnumTipoManifestacao::confirmacaoOperacao;
            pendentes = segundaPassagem;
        }
    }
}
