#include "app/modules/administrativo/paf/services/registro_paf_nfce_service.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/vendas_identificadas_pelo_cpf_cnpj_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/helpers/paf_nfce_settings.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/paf_nfce/menu_fiscal/menu_fiscal.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace registro_paf_nfce_service {

void escrever(const QString& caminho, const QByteArray& conteudo) {
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QFileInfo(caminho).fileName()));
}

}  // namespace registro_paf_nfce_service

RegistroPAFNFCeService::RegistroPAFNFCeService(Dependencias dependencias) : d_(std::move(dependencias)) {}

RegistroPAFNFCeService::Assinatura RegistroPAFNFCeService::assinatura() const {
    const std::optional<Certificate> certificado = d_.certificado ? d_.certificado() : std::nullopt;
    if (!certificado) throw AppException(kSemCertificado);
    const QString namespaceUri = qEnvironmentVariable(PAFNFCeSettings::kMenuFiscalNamespace).trimmed();
    if (namespaceUri.isEmpty())
        throw DeploymentSettingException(QStringLiteral("%1 não está definida.").arg(PAFNFCeSettings::kMenuFiscalNamespace));
    return {*certificado, namespaceUri};
}

QStringList RegistroPAFNFCeService::gravar(const QString& nome, const QString& texto, const QString& nroArquivo,
                                           const RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto& aplicativo,
                                           const Assinatura& assinatura) const {
    const QDateTime agora = d_.agora();
    const QString base = getCustomTemporaryDirectory() + nome +
                         StringExtension::extractNumbers(agora.toString(QStringLiteral("dd/MM/yyyy")));
    const QString caminhoTexto = base + QStringLiteral(".txt");
    registro_paf_nfce_service::escrever(caminhoTexto, texto.toUtf8());
    const MenuFiscal menu(texto, nroArquivo, agora, aplicativo.arquiteturaBancoDados, aplicativo.arquiteturaImplantacao,
                          assinatura.namespaceUri,
                          SignatureHelper(QStringLiteral("menuFiscal"), assinatura.certificado, false));
    const QString caminhoXml = base + QStringLiteral(".xml");
    registro_paf_nfce_service::escrever(caminhoXml, menu.build().toXml());
    return {caminhoTexto, caminhoXml};
}

QStringList RegistroPAFNFCeService::getArquivosRegistroPAFNFCe(const QDateTime& inicio, const QDateTime& fim,
                                                               EnumFiltroOpcaoEstoque opcao,
                                                               const QList<ProdutoDto>& produtos) {
    const Assinatura chave = assinatura();
    QStringList ids;
    if (opcao == EnumFiltroOpcaoEstoque::parcial)
        for (const ProdutoDto& produto : produtos)
            ids << (produto.base ? produto.base->id : QString());
    IRegistrosPAFNFCeRepository& r = *d_.repository;
    RegistroPAFNFCeDto registro;
    registro.identificacaoDoEstabelecimento = r.getRegistroU1IdentificacaoEstabelecimento();
    registro.totalDiarioDeMeiosDePagamento = r.getRegistroA2TotalDiarioDeMeiosDePagamento(inicio, fim);
    registro.relacaoDeMercadoriasEServicos = r.getRegistroP2RelacaoMercadoriasServicos();
    registro.relacaoDeMercadoriasEmEstoque = r.getRegistroE2RelacaoMercadoriasEmEstoque(opcao, ids);
    registro.mesaContaDeClienteAbertas = r.getRegistroS2MesaContaDeClienteAbertas();
    registro.itensMesaContaDeClienteAbertas = r.getRegistroS3ItensMesaContaDeClienteAbertas();
    registro.nfceEmitidaPeloPAF = r.getRegistroJ1NFCeEmitidas(inicio, fim);
    registro.detalhesDaNFCeEmitidasEmContingencia = r.getRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(inicio, fim);
    const RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto aplicativo = r.getRegistroZ3IdentificacaoDoAplicativo();
    return gravar(QStringLiteral("Registro PAF-NFC-e "), registro.montarArquivo(), QStringLiteral("II"), aplicativo, chave);
}

QStringList RegistroPAFNFCeService::getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(int ano, const QString& cpfCnpj,
                                                                                     int mes) {
    const Assinatura chave = assinatura();
    IRegistrosPAFNFCeRepository& r = *d_.repository;
    VendasIdentificadasPeloCpfCnpjPAFNFCeDto vendas;
    vendas.identificacaoDoUsuario = r.getRegistroZ1IdentificacaoUsuario();
    vendas.identificacaoEmpresaDesenvolvedora = r.getRegistroZ2IdentificacaoEmpresaDesenvolvedora();
    vendas.identificacaoDoAplicativo = r.getRegistroZ3IdentificacaoDoAplicativo();
    vendas.totalizacaoSaidasAoCpfCnpj = r.getRegistroZ4TotalizacaoSaidasAoCpfCnpj(ano, cpfCnpj, mes);
    return gravar(QStringLiteral("Vendas identificadas pelo CPF CNPJ PAF-NFC-e "), vendas.montarArquivo(),
                  QStringLiteral("III"), vendas.identificacaoDoAplicativo, chave);
}

QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> RegistroPAFNFCeService::getRegistroS2MesaContaDeClienteAbertas() {
    return d_.repository->getRegistroS2MesaContaDeClienteAbertas();
}

QList<RegistroTransferenciasEntreMesasPAFNFCeDto> RegistroPAFNFCeService::getRegistroTransferenciasEntreMesas() {
    return d_.repository->getRegistroTransferenciasEntreMesas();
}

RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto RegistroPAFNFCeService::getRegistroZ2IdentificacaoEmpresaDesenvolvedora() {
    return d_.repository->getRegistroZ2IdentificacaoEmpresaDesenvolvedora();
}

RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto RegistroPAFNFCeService::getRegistroZ3IdentificacaoDoAplicativo() {
    return d_.repository->getRegistroZ3IdentificacaoDoAplicativo();
}
