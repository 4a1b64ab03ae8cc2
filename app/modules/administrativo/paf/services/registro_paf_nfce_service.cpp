/*
 * Produces the two fiscal files as pairs, a text and an XML wrapper that carries the same bytes,
 * and passes the plain record queries on to the repository. Both generators begin with
 * `assinatura`, so a lacking certificate or namespace stops them before any reading. They then
 * give `gravar` a function that hands out lines, and `gravar` drives it, sending each block to the
 * text and to the wrapper in one go. Failures travel as exceptions: a QSaveFile destroyed without
 * its commit drops what it had written, so the order of the commits decides what a failure leaves
 * in the folder.
 */
#include "app/modules/administrativo/paf/services/registro_paf_nfce_service.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

// The text gathered between writes, in characters.
constexpr qsizetype kBloco = 32 * 1024;

// The message names the file without its folder.
AppException naoGravado(const QSaveFile& arquivo) {
    return AppException(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QFileInfo(arquivo.fileName()).fileName()));
}

void abrir(QSaveFile& arquivo) {
    if (!arquivo.open(QIODevice::WriteOnly)) throw naoGravado(arquivo);
}

// QSaveFile keeps a failed write and refuses the commit.
void concluir(QSaveFile& arquivo) {
    if (!arquivo.commit()) throw naoGravado(arquivo);
}

// The result of the write is not looked at here; a failure comes to light in `concluir`.
void escrever(QSaveFile& arquivo, QByteArrayView bytes) { arquivo.write(bytes.data(), bytes.size()); }

// A generation cut short (the program closed or fell while writing) leaves, where the system
// has no unnamed temporary files, QSaveFile's "<file>.XXXXXX" behind: the next generation of
// the same files removes those of any day.
void removerSobras(const QString& pasta, const QString& nome) {
    // The name is matched as literal text, and both ends are anchored: "Registro PAF-NFC-e
    // 06032025.txt.aB3dE9" is removed, while the finished "Registro PAF-NFC-e 06032025.txt" has no
    // six-character ending and stays.
    const QRegularExpression sobra(
        QStringLiteral("^%1\\d{8}\\.(txt|xml)\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(nome)));
    const QDir dir(pasta);
    // The wildcard only narrows the listing; the expression above decides. The list is complete
    // before the first removal, so deleting inside the loop does not disturb it.
    for (const QString& arquivo : dir.entryList({nome + u'*'}, QDir::Files | QDir::Hidden | QDir::System))
        if (sobra.match(arquivo).hasMatch()) QFile::remove(dir.filePath(arquivo));
}

}  // namespace registro_paf_nfce_service

RegistroPAFNFCeService::RegistroPAFNFCeService(Dependencias dependencias) : d_(std::move(dependencias)) {}

RegistroPAFNFCeService::Assinatura RegistroPAFNFCeService::assinatura() const {
    // Calling an empty std::function would throw std::bad_function_call, so a missing provider
    // counts as having no certificate.
    const std::optional<Certificate> certificado = d_.certificado ? d_.certificado() : std::nullopt;
    if (!certificado) throw AppException(kSemCertificado);
    const QString namespaceUri = qEnvironmentVariable(PAFNFCeSettings::kMenuFiscalNamespace).trimmed();
    // After the trim, a variable holding only spaces is treated like one that is not set.
    if (namespaceUri.isEmpty())
        throw DeploymentSettingException(QStringLiteral("%1 não está definida.").arg(PAFNFCeSettings::kMenuFiscalNamespace));
    return {*certificado, namespaceUri};
}

QStringList RegistroPAFNFCeService::gravar(const QString& nome, const Linhas& linhas, const QString& nroArquivo,
                                           const RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto& aplicativo,
                                           const Assinatura& assinatura) const {
    namespace rps = registro_paf_nfce_service;
    // The clock is read once, so the date in the file names and the date and time in the wrapper
    // agree even when the generation runs past midnight.
    const QDateTime agora = d_.agora();
    const QString pasta = getCustomTemporaryDirectory();
    // This has to come before the two files are opened: their own temporary names could match the
    // pattern too.
    rps::removerSobras(pasta, nome);
    // The slashes go and the zeros stay: 6 March 2025 becomes "06/03/2025" and then "06032025".
    // The folder is joined without a separator, so it must already end in one.
    const QString base = pasta + nome + StringExtension::extractNumbers(agora.toString(QStringLiteral("dd/MM/yyyy")));
    QSaveFile texto(base + QStringLiteral(".txt"));
    QSaveFile xml(base + QStringLiteral(".xml"));
    // Both files are opened before `linhas` runs, so a folder that cannot be written to fails
    // before the long readings start.
    rps::abrir(texto);
    rps::abrir(xml);
    const MenuFiscal menu(QString(), nroArquivo, agora, aplicativo.arquiteturaBancoDados, aplicativo.arquiteturaImplantacao,
                          assinatura.namespaceUri,
                          SignatureHelper(QStringLiteral("menuFiscal"), assinatura.certificado, false));
    // The writer's output function keeps a reference to `xml`, which is declared earlier and
    // therefore outlives it.
    MenuFiscal::Writer wrapper(menu, [&xml](QByteArrayView pedaco) { rps::escrever(xml, pedaco); });
    QString pendente;
    // One conversion feeds both files, which keeps the wrapper's content equal to the text byte
    // for byte. `pendente` receives whole strings from `linhas`, so no character is split between
    // two conversions. resize(0) keeps the allocated buffer for the next block.
    const auto descarregar = [&] {
        const QByteArray utf8 = pendente.toUtf8();
        rps::escrever(texto, utf8);
        wrapper.append(utf8);
        pendente.resize(0);
    };
    linhas([&](const QString& linha) {
        pendente += linha;
        // The size is tested after the append, so a block may pass the limit by part of a line:
        // 32,700 characters plus a line of 125 are written as one block of 32,825.
        if (pendente.size() >= rps::kBloco) descarregar();
    });
    // Writes what is left below the limit, without which the last lines would be missing from both
    // files.
    descarregar();
    rps::concluir(texto);
    // finish() still sends its output through `xml`, so that commit must follow it. If it throws,
    // `xml` is destroyed uncommitted and its temporary file goes with it.
    wrapper.finish();
    rps::concluir(xml);
    return {texto.fileName(), xml.fileName()};
}

QStringList RegistroPAFNFCeService::getArquivosRegistroPAFNFCe(const QDateTime& inicio, const QDateTime& fim,
                                                               EnumFiltroOpcaoEstoque opcao,
                                                               const QList<ProdutoDto>& produtos) {
    const Assinatura chave = assinatura();
    QStringList ids;
    // With the other stock options `ids` stays empty, whatever `produtos` holds. A product without
    // `base` adds an empty id.
    if (opcao == EnumFiltroOpcaoEstoque::parcial)
        for (const ProdutoDto& produto : produtos)
            ids << (produto.base ? produto.base->id : QString());
    IRegistrosPAFNFCeRepository& r = *d_.repository;
    // This record only fills the wrapper's two architecture attributes and gives the text no line,
    // so it is read outside the shared reading.
    const RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto aplicativo = r.getRegistroZ3IdentificacaoDoAplicativo();
    QStringList arquivos;
    // The file's readings see one moment: a sale saved while the catalogue is being written is
    // neither in the A2 totals read before it nor among the J1 documents read after it.
    r.numaMesmaLeitura([&] {
        // Only the U1 record is read at this point. The other members are functions that
        // `escreverArquivo` calls later, and they hold references to this method's locals.
        LeiturasRegistroPAFNFCe leituras;
        leituras.identificacaoDoEstabelecimento = r.getRegistroU1IdentificacaoEstabelecimento();
        leituras.totalDiarioDeMeiosDePagamento = [&](const auto& registro) {
            r.forEachRegistroA2TotalDiarioDeMeiosDePagamento(inicio, fim, registro);
        };
        // One pass over the catalogue serves both kinds of line, so both callbacks go to the
        // repository together.
        leituras.relacaoDeMercadoriasServicosEEstoque = [&](const auto& p2, const auto& e2) {
            r.forEachRegistroP2EE2DoCatalogo(opcao, ids, p2, e2);
        };
        leituras.mesaContaDeClienteAbertas = [&](const auto& registro) { r.forEachRegistroS2MesaContaDeClienteAbertas(registro); };
        leituras.itensMesaContaDeClienteAbertas = [&](const auto& registro) {
            r.forEachRegistroS3ItensMesaContaDeClienteAbertas(registro);
        };
        leituras.nfceEmitidaPeloPAF = [&](const auto& registro) { r.forEachRegistroJ1NFCeEmitidas(inicio, fim, registro); };
        leituras.detalhesDaNFCeEmitidasEmContingencia = [&](const auto& registro) {
            r.forEachRegistroJ2DetalhesDaNFCeEmitidasEmContingencia(inicio, fim, registro);
        };
        // `gravar` must run inside this lambda because it is what sets off the deferred readings;
        // called after it, they would no longer share one moment.
        arquivos = gravar(
            QStringLiteral("Registro PAF-NFC-e "), [&leituras](const auto& linha) { leituras.escreverArquivo(linha); },
            QStringLiteral("II"), aplicativo, chave);
    });
    return arquivos;
}

QStringList RegistroPAFNFCeService::getArquivosVendasIdentificadasPeloCpfCnpjPAFNFCe(int ano, const QString& cpfCnpj,
                                                                                     int mes) {
    const Assinatura chave = assinatura();
    IRegistrosPAFNFCeRepository& r = *d_.repository;
    VendasIdentificadasPeloCpfCnpjPAFNFCeDto vendas;
    vendas.identificacaoDoUsuario = r.getRegistroZ1IdentificacaoUsuario();
    vendas.identificacaoEmpresaDesenvolvedora = r.getRegistroZ2IdentificacaoEmpresaDesenvolvedora();
    // Used twice: as a part of the text and as the source of the wrapper's architecture
    // attributes.
    vendas.identificacaoDoAplicativo = r.getRegistroZ3IdentificacaoDoAplicativo();
    vendas.totalizacaoSaidasAoCpfCnpj = r.getRegistroZ4TotalizacaoSaidasAoCpfCnpj(ano, cpfCnpj, mes);
    // One line a buyer of the month: small enough to be made whole.
    return gravar(
        QStringLiteral("Vendas identificadas pelo CPF CNPJ PAF-NFC-e "),
        [&vendas](const auto& linha) { linha(vendas.montarArquivo()); }, QStringLiteral("III"),
        vendas.identificacaoDoAplicativo, chave);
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
