// The fixed-width lines of every PAF-NFC-e record and the two files, in one place so the
// layouts can be read side by side.
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z9_totalizacao_arquivo_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/vendas_identificadas_pelo_cpf_cnpj_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/helpers/paf_nfce_arquivo_helper.h"
#include "app/modules/administrativo/paf/helpers/paf_nfce_settings.h"

#include <QtGlobal>

#include "pkg_utils/extensions/string_extension.h"

namespace {

namespace linhaHelper = PAFNFCeArquivoHelper;
namespace linhaCodigos = EnumRegistrosPAFNFCe;

const QString kFimDeLinha = QStringLiteral("\r\n");

QString campoTexto(const QString& valor, int tamanho) { return linhaHelper::transformaTextoEmLinha(valor, tamanho); }
// A CPF/CNPJ or registration: letters and digits only.
QString campoDocumento(const QString& valor, int tamanho) {
    return campoTexto(StringExtension::removerMaskCpfCnpj(valor), tamanho);
}
// A CEST or NCM: zeros for none.
QString campoCodigoFiscal(const QString& valor, int tamanho) {
    const QString digitos = StringExtension::removerMaskCpfCnpj(valor);
    return digitos.isEmpty() ? QString(tamanho, QLatin1Char('0')) : campoTexto(digitos, tamanho);
}
QString campoNumero(EnumTipoRegistroPAFNFCe tipo, const char* nome, double valor, int tamanho, int casas) {
    return linhaHelper::transformaNumeroEmLinha(valor, tamanho, casas, linhaHelper::Campo(linhaCodigos::codigo(tipo), nome));
}
QString campoDigitos(EnumTipoRegistroPAFNFCe tipo, const char* nome, const QString& valor, int tamanho) {
    return linhaHelper::transformaNumeroEmLinha(valor, tamanho, linhaHelper::Campo(linhaCodigos::codigo(tipo), nome));
}
QString campoData(const QDateTime& valor) { return linhaHelper::transformaDataEmLinha(valor, 8); }
QString campoHora(const QDateTime& valor) { return linhaHelper::transformaHoraEmLinha(valor, 6); }

}  // namespace

QString RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto::montarLinhaArquivo() const {
    return campoTexto(linhaCodigos::codigo(tipo), 2) + campoDocumento(cpfCnpj, 14) + campoDocumento(inscricaoEstadual, 14) +
           campoDocumento(inscricaoMunicipal, 14) + campoTexto(razaoSocial, 50) + kFimDeLinha;
}

RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto::daInstalacao() {
    const auto ler = [](const char* nome) { return qEnvironmentVariable(nome).trimmed(); };
    RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto z2;
    z2.cpfCnpj = ler(PAFNFCeSettings::kDesenvolvedoraCnpj);
    z2.inscricaoEstadual = ler(PAFNFCeSettings::kDesenvolvedoraInscricaoEstadual);
    z2.inscricaoMunicipal = ler(PAFNFCeSettings::kDesenvolvedoraInscricaoMunicipal);
    z2.razaoSocial = ler(PAFNFCeSettings::kDesenvolvedoraRazaoSocial);
    z2.endereco = ler(PAFNFCeSettings::kDesenvolvedoraEndereco);
    z2.responsavel = ler(PAFNFCeSettings::kDesenvolvedoraResponsavel);
    z2.telefone = ler(PAFNFCeSettings::kDesenvolvedoraTelefone);
    return z2;
}

QString RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto::montarLinhaArquivo() const {
    return QStringLiteral("Z3") + campoTexto(nome, 50) + campoTexto(versao, 10) + kFimDeLinha;
}

QString RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::A2;
    return QStringLiteral("A2") + campoData(data) + campoTexto(EnumFormaPagamentoExtension::descricao(formaPagamento), 25) +
           campoTexto(linhaCodigos::codigo(tipoDocumento), 1) + campoNumero(t, "Valor", valor, 12, 2) + campoDocumento(cpfCnpjCliente, 14) +
           campoDigitos(t, "Número do documento", numeroDocumento, 10) + kFimDeLinha;
}

QString RegistroP2RelacaoMercadoriasServicosPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::P2;
    return QStringLiteral("P2") + campoDocumento(cnpjEstabelecimento, 14) + campoTexto(codigo, 14) + campoCodigoFiscal(cest, 7) +
           campoCodigoFiscal(ncm, 8) + campoTexto(descricao, 50) + campoTexto(unidade, 6) + linhaCodigos::codigo(indicadorArredondamentoTruncamento) +
           linhaCodigos::codigo(indicadorProducao) + linhaCodigos::codigo(situacaoTributaria) + campoNumero(t, "Alíquota", aliquota, 4, 0) +
           campoNumero(t, "Valor unitário", valorUnitario, 14, 2) + kFimDeLinha;
}

QString RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::E2;
    return QStringLiteral("E2") + campoDocumento(cnpjEstabelecimento, 14) + campoTexto(codigo, 14) + campoCodigoFiscal(cest, 7) +
           campoCodigoFiscal(ncm, 8) + campoTexto(descricao, 50) + campoTexto(unidade, 6) + linhaCodigos::codigo(mensuracaoEstoque) +
           campoNumero(t, "Quantidade em estoque", quantidadeEstoque, 9, 3) + campoData(dataInicial) + campoData(dataFinal) +
           kFimDeLinha;
}

QString RegistroS2MesaContaDeClienteAbertasPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::S2;
    return QStringLiteral("S2") + campoDocumento(cnpjEstabelecimento, 14) + campoData(dataHoraCriado) + campoHora(dataHoraCriado) +
           campoTexto(identificador, 13) + campoNumero(t, "Valor total", valorTotal, 13, 2) +
           campoDigitos(t, "Número da venda", numeroVenda, 9) + kFimDeLinha;
}

QString RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::S3;
    return QStringLiteral("S3") + campoDocumento(cnpjEstabelecimento, 14) + campoData(dataHoraAbertura) + campoHora(dataHoraAbertura) +
           campoTexto(identificador, 13) + campoTexto(codigoProduto, 14) + campoTexto(descricao, 100) +
           campoNumero(t, "Quantidade", quantidade, 6, casasDecimaisQuantidade) + campoTexto(unidade, 3) +
           campoNumero(t, "Valor unitário", valorUnitario, 8, casasDecimaisValorUnitario) +
           campoNumero(t, "Casas decimais da quantidade", casasDecimaisQuantidade, 1, 0) +
           campoNumero(t, "Casas decimais do valor unitário", casasDecimaisValorUnitario, 1, 0) + kFimDeLinha;
}

QString RegistroJ1NFCeEmitidaPeloPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::J1;
    return QStringLiteral("J1") + campoDocumento(cnpjEstabelecimento, 14) + campoData(dataEmissao) +
           campoNumero(t, "Subtotal", subtotal, 14, 2) + campoNumero(t, "Desconto", desconto, 13, 2) + linhaCodigos::codigo(indicadorDesconto) +
           campoNumero(t, "Acréscimo", acrescimo, 13, 2) + linhaCodigos::codigo(indicadorAcrescimo) +
           campoNumero(t, "Valor total líquido", valorTotalLiquido, 14, 2) + campoTexto(tipoEmissao, 1) +
           campoDigitos(t, "Chave de acesso", chaveAcesso, 44) + campoDigitos(t, "Número", numero, 10) +
           campoDigitos(t, "Série", serie, 3) + campoDigitos(t, "CPF/CNPJ do adquirente", cpfCnpjAdquirente, 14) + kFimDeLinha;
}

QString RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::J2;
    return QStringLiteral("J2") + campoDocumento(cnpjEstabelecimento, 14) + campoData(dataEmissao) +
           campoDigitos(t, "Número do item", numeroItem, 3) + campoTexto(codigoProduto, 14) + campoTexto(descricao, 100) +
           campoNumero(t, "Quantidade", quantidade, 7, casasDecimaisQuantidade) + campoTexto(unidade, 3) +
           campoNumero(t, "Valor unitário", valorUnitario, 8, casasDecimaisValorUnitario) +
           campoNumero(t, "Desconto", desconto, 8, 2) + campoNumero(t, "Acréscimo", acrescimo, 8, 2) +
           campoNumero(t, "Valor total líquido", valorTotalLiquido, 14, 2) + campoTexto(totalizadorParcial, 7) +
           campoNumero(t, "Casas decimais da quantidade", casasDecimaisQuantidade, 1, 0) +
           campoNumero(t, "Casas decimais do valor unitário", casasDecimaisValorUnitario, 1, 0) +
           campoDigitos(t, "Número da NFC-e", numeroNFCe, 10) + campoDigitos(t, "Série da NFC-e", serieNFCe, 3) +
           campoDigitos(t, "Chave de acesso da NFC-e", chaveAcessoNFCe, 44) + kFimDeLinha;
}

QString RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto::montarLinhaArquivo() const {
    constexpr auto t = EnumTipoRegistroPAFNFCe::Z4;
    return QStringLiteral("Z4") + campoDocumento(cpfCnpj, 14) + campoNumero(t, "Totalização mensal", totalizacaoMensal, 14, 0) +
           campoNumero(t, "Totalização de vendas", totalizacaoVendas, 14, 0) +
           campoNumero(t, "Totalização de outras saídas", totalizacaoOutrasSaidas, 14, 0) + campoData(dataInicialSaidas) +
           campoData(dataFinalSaidas) + campoData(dataHoraGeracao) + campoHora(dataHoraGeracao) + kFimDeLinha;
}

QString RegistroZ9TotalizacaoArquivoPAFNFCeDto::montarLinhaArquivo() const {
    return QStringLiteral("Z9") + campoDocumento(cnpjDesenvolvedora, 14) + campoDocumento(inscricaoEstadualDesenvolvedora, 14) +
           campoNumero(EnumTipoRegistroPAFNFCe::Z9, "Quantidade de registros Z4", quantidadeRegistrosZ4, 6, 0) + kFimDeLinha;
}

namespace {

template <typename Registro>
void acrescentar(QString& arquivo, const QList<Registro>& registros) {
    for (const Registro& registro : registros)
        arquivo += registro.montarLinhaArquivo();
}

template <typename Registro>
void escrever(const LeiturasRegistroPAFNFCe::Leitura<Registro>& leitura, const std::function<void(const QString&)>& linha) {
    leitura([&linha](const Registro& registro) { linha(registro.montarLinhaArquivo()); });
}

template <typename Registro>
LeiturasRegistroPAFNFCe::Leitura<Registro> daLista(const QList<Registro>& registros) {
    return [&registros](const std::function<void(const Registro&)>& registro) {
        for (const Registro& r : registros)
            registro(r);
    };
}

}  // namespace

void LeiturasRegistroPAFNFCe::escreverArquivo(const std::function<void(const QString&)>& linha) const {
    linha(identificacaoDoEstabelecimento.montarLinhaArquivo());
    escrever(totalDiarioDeMeiosDePagamento, linha);
    // The catalogue is read once for both of its blocks, so the stock block waits for the
    // last product line: kept as UTF-8 in pieces of whole lines, each let go once handed on.
    constexpr qsizetype kPedaco = 64 * 1024;
    QList<QByteArray> estoque{QByteArray()};
    relacaoDeMercadoriasServicosEEstoque(
        [&linha](const RegistroP2RelacaoMercadoriasServicosPAFNFCeDto& p2) { linha(p2.montarLinhaArquivo()); },
        [&estoque](const RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto& e2) {
            if (estoque.last().size() >= kPedaco) estoque.append(QByteArray());
            estoque.last() += e2.montarLinhaArquivo().toUtf8();
        });
    for (QByteArray& pedaco : estoque) {
        if (!pedaco.isEmpty()) linha(QString::fromUtf8(pedaco));
        pedaco = QByteArray();
    }
    escrever(mesaContaDeClienteAbertas, linha);
    escrever(itensMesaContaDeClienteAbertas, linha);
    escrever(nfceEmitidaPeloPAF, linha);
    escrever(detalhesDaNFCeEmitidasEmContingencia, linha);
}

QString RegistroPAFNFCeDto::montarArquivo() const {
    const LeiturasRegistroPAFNFCe leituras{identificacaoDoEstabelecimento,
                                           daLista(totalDiarioDeMeiosDePagamento),
                                           [this](const auto& p2, const auto& e2) {
                                               daLista(relacaoDeMercadoriasEServicos)(p2);
                                               daLista(relacaoDeMercadoriasEmEstoque)(e2);
                                           },
                                           daLista(mesaContaDeClienteAbertas),
                                           daLista(itensMesaContaDeClienteAbertas),
                                           daLista(nfceEmitidaPeloPAF),
                                           daLista(detalhesDaNFCeEmitidasEmContingencia)};
    QString arquivo;
    leituras.escreverArquivo([&arquivo](const QString& linha) { arquivo += linha; });
    return arquivo;
}

QString VendasIdentificadasPeloCpfCnpjPAFNFCeDto::montarArquivo() const {
    QString arquivo = identificacaoDoUsuario.montarLinhaArquivo() + identificacaoEmpresaDesenvolvedora.montarLinhaArquivo() +
                      identificacaoDoAplicativo.montarLinhaArquivo();
    acrescentar(arquivo, totalizacaoSaidasAoCpfCnpj);
    RegistroZ9TotalizacaoArquivoPAFNFCeDto z9;
    z9.cnpjDesenvolvedora = identificacaoEmpresaDesenvolvedora.cpfCnpj;
    z9.inscricaoEstadualDesenvolvedora = identificacaoEmpresaDesenvolvedora.inscricaoEstadual;
    z9.quantidadeRegistrosZ4 = static_cast<int>(totalizacaoSaidasAoCpfCnpj.size());
    return arquivo + z9.montarLinhaArquivo();
}
