// The fixed-width lines of every PAF-NFC-e record and the two files, in one place so the
// layouts can be read side by side.
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_z9_totalizacao_arquivo_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/vendas_identificadas_pelo_cpf_cnpj_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/helpers/paf_nfce_arquivo_helper.h"
#include "app/modules/administrativo/paf/helpers/paf_nfce_settings.h"

#include <QtGlobal>

#include "pkg_utils/extensions/string_extension.h"

namespace registros_paf_nfce_linhas {

namespace linhaHelper = PAFNFCeArquivoHelper;
namespace linhaCodigos = EnumRegistrosPAFNFCe;

// The longest line, J2's, with its CR LF.
constexpr qsizetype kMaiorLinha = 257;

// A record's line, written field by field into one text made once at the longest line's
// length: a catalogue's lines are most of a file.
class Linha {
public:
    // Starts the line of `tipo` with the type.
    explicit Linha(EnumTipoRegistroPAFNFCe tipo) : tipo_(linhaCodigos::codigo(tipo)) {
        // Room for the longest line spares the text from growing while fields are added. A longer
        // line would still come out right, only with another allocation.
        linha_.reserve(kMaiorLinha);
        linha_ += tipo_;
    }
    Linha& texto(const QString& valor, int tamanho) {
        linhaHelper::acrescentarTexto(linha_, valor, tamanho);
        return *this;
    }
    // A CPF/CNPJ or registration: letters and digits only.
    Linha& documento(const QString& valor, int tamanho) { return texto(StringExtension::removerMaskCpfCnpj(valor), tamanho); }
    // A CEST or NCM: zeros for none.
    Linha& codigoFiscal(const QString& valor, int tamanho) {
        // The mask goes first, so a value of punctuation alone also counts as none. An empty CEST
        // of width 7 becomes 0000000.
        const QString digitos = StringExtension::removerMaskCpfCnpj(valor);
        if (!digitos.isEmpty()) return texto(digitos, tamanho);
        linha_.resize(linha_.size() + tamanho, QLatin1Char('0'));
        return *this;
    }
    // A code of an enumeration, written as it is.
    Linha& codigo(const QString& valor) {
        // Takes no width: the length of the code itself sets where the next field starts, so a
        // code of another length would shift the rest of the line.
        linha_ += valor;
        return *this;
    }
    // `nome` is the field's name; it goes to the helper with the record's type, which identifies
    // the field the value belongs to.
    Linha& numero(const char* nome, double valor, int tamanho, int casas) {
        linhaHelper::acrescentarNumero(linha_, valor, tamanho, casas, linhaHelper::Campo(tipo_, nome));
        return *this;
    }
    // For numbers held as text, such as an access key of 44 digits, which a double could not hold
    // exactly.
    Linha& digitos(const char* nome, const QString& valor, int tamanho) {
        linhaHelper::acrescentarNumero(linha_, valor, tamanho, linhaHelper::Campo(tipo_, nome));
        return *this;
    }
    Linha& data(const QDateTime& valor) {
        linhaHelper::acrescentarData(linha_, valor, 8);
        return *this;
    }
    Linha& hora(const QDateTime& valor) {
        linhaHelper::acrescentarHora(linha_, valor, 6);
        return *this;
    }
    // The line with its CR LF.
    QString fim() {
        linha_ += QLatin1String("\r\n");
        // Moves the text out, as returning a member would copy it. The line is spent afterwards,
        // so this has to be the last call of the chain.
        return std::move(linha_);
    }

private:
    // Kept beside the text that begins with it because each numeric field passes it on.
    QString tipo_;
    QString linha_;
};

using Tipo = EnumTipoRegistroPAFNFCe;

}  // namespace registros_paf_nfce_linhas

namespace rpnl = registros_paf_nfce_linhas;
namespace linhaCodigos = EnumRegistrosPAFNFCe;

// The type comes from the record and not from a constant, which lets the derived records use this
// method unchanged.
QString RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto::montarLinhaArquivo() const {
    // Z1 and Z2 write this line under their own types.
    return rpnl::Linha(tipo).documento(cpfCnpj, 14).documento(inscricaoEstadual, 14).documento(inscricaoMunicipal, 14)
        .texto(razaoSocial, 50).fim();
}

RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto RegistroZ2IdentificacaoEmpresaDesenvolvedoraPAFNFCeDto::daInstalacao() {
    // An unset variable and one with only blanks both give an empty text. The environment is read
    // at every call and nothing is cached.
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

// Only the name and the version go on the line; the two architecture fields stay out of it.
QString RegistroZ3IdentificacaoDoAplicativoPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::Z3).texto(nome, 50).texto(versao, 10).fim();
}

// The means of payment is written as its description, in 25 positions, while the kind of document
// takes a single position.
QString RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::A2).data(data).texto(EnumFormaPagamentoExtension::descricao(formaPagamento), 25)
        .texto(linhaCodigos::codigo(tipoDocumento), 1).numero("Valor", valor, 12, 2).documento(cpfCnpjCliente, 14)
        .digitos("Número do documento", numeroDocumento, 10).fim();
}

// The fields up to the unit have the order and widths of E2's, so a change to one of them belongs
// in both methods.
QString RegistroP2RelacaoMercadoriasServicosPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::P2).documento(cnpjEstabelecimento, 14).texto(codigo, 14).codigoFiscal(cest, 7).codigoFiscal(ncm, 8)
        .texto(descricao, 50).texto(unidade, 6).codigo(linhaCodigos::codigo(indicadorArredondamentoTruncamento))
        .codigo(linhaCodigos::codigo(indicadorProducao)).codigo(linhaCodigos::codigo(situacaoTributaria))
        .numero("Alíquota", aliquota, 4, 0).numero("Valor unitário", valorUnitario, 14, 2).fim();
}

// After the unit come the stock's indicator and the quantity with three decimal places, where P2
// has its codes, rate and price.
QString RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::E2).documento(cnpjEstabelecimento, 14).texto(codigo, 14).codigoFiscal(cest, 7).codigoFiscal(ncm, 8)
        .texto(descricao, 50).texto(unidade, 6).codigo(linhaCodigos::codigo(mensuracaoEstoque))
        .numero("Quantidade em estoque", quantidadeEstoque, 9, 3).data(dataInicial).data(dataFinal).fim();
}

// Date and time are two fields taken from the same moment, 8 and 6 positions wide.
QString RegistroS2MesaContaDeClienteAbertasPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::S2).documento(cnpjEstabelecimento, 14).data(dataHoraCriado).hora(dataHoraCriado)
        .texto(identificador, 13).numero("Valor total", valorTotal, 13, 2).digitos("Número da venda", numeroVenda, 9).fim();
}

// The decimal places are used twice: to write the number and, at the end of the line, as a digit
// of their own that tells a reader how to scale it. A quantity with 3 places is written with 3 and
// followed later by a 3. That digit has one position, so the places must stay between 0 and 9.
QString RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::S3).documento(cnpjEstabelecimento, 14).data(dataHoraAbertura).hora(dataHoraAbertura)
        .texto(identificador, 13).texto(codigoProduto, 14).texto(descricao, 100)
        .numero("Quantidade", quantidade, 6, casasDecimaisQuantidade).texto(unidade, 3)
        .numero("Valor unitário", valorUnitario, 8, casasDecimaisValorUnitario)
        .numero("Casas decimais da quantidade", casasDecimaisQuantidade, 1, 0)
        .numero("Casas decimais do valor unitário", casasDecimaisValorUnitario, 1, 0).fim();
}

// Each indicator stands right after the amount it qualifies, discount first and then surcharge,
// and the positions of the later fields count on both being there.
QString RegistroJ1NFCeEmitidaPeloPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::J1).documento(cnpjEstabelecimento, 14).data(dataEmissao).numero("Subtotal", subtotal, 14, 2)
        .numero("Desconto", desconto, 13, 2).codigo(linhaCodigos::codigo(indicadorDesconto))
        .numero("Acréscimo", acrescimo, 13, 2).codigo(linhaCodigos::codigo(indicadorAcrescimo))
        .numero("Valor total líquido", valorTotalLiquido, 14, 2).texto(tipoEmissao, 1)
        .digitos("Chave de acesso", chaveAcesso, 44).digitos("Número", numero, 10).digitos("Série", serie, 3)
        .digitos("CPF/CNPJ do adquirente", cpfCnpjAdquirente, 14).fim();
}

// The widths, with the type's 2 positions, add up to 255, and CR LF makes the 257 of kMaiorLinha.
// Widening a field here means raising that constant too. As in S3, the decimal places of quantity
// and unit price are written as digits after the values.
QString RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::J2).documento(cnpjEstabelecimento, 14).data(dataEmissao).digitos("Número do item", numeroItem, 3)
        .texto(codigoProduto, 14).texto(descricao, 100).numero("Quantidade", quantidade, 7, casasDecimaisQuantidade)
        .texto(unidade, 3).numero("Valor unitário", valorUnitario, 8, casasDecimaisValorUnitario)
        .numero("Desconto", desconto, 8, 2).numero("Acréscimo", acrescimo, 8, 2)
        .numero("Valor total líquido", valorTotalLiquido, 14, 2).texto(totalizadorParcial, 7)
        .numero("Casas decimais da quantidade", casasDecimaisQuantidade, 1, 0)
        .numero("Casas decimais do valor unitário", casasDecimaisValorUnitario, 1, 0)
        .digitos("Número da NFC-e", numeroNFCe, 10).digitos("Série da NFC-e", serieNFCe, 3)
        .digitos("Chave de acesso da NFC-e", chaveAcessoNFCe, 44).fim();
}

// The three totals are written without decimal places, unlike the amounts of the other records,
// which have two.
QString RegistroZ4TotalizacaoSaidasAoCpfCnpjPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::Z4).documento(cpfCnpj, 14).numero("Totalização mensal", totalizacaoMensal, 14, 0)
        .numero("Totalização de vendas", totalizacaoVendas, 14, 0)
        .numero("Totalização de outras saídas", totalizacaoOutrasSaidas, 14, 0).data(dataInicialSaidas)
        .data(dataFinalSaidas).data(dataHoraGeracao).hora(dataHoraGeracao).fim();
}

// Six positions hold a count of up to 999999 records.
QString RegistroZ9TotalizacaoArquivoPAFNFCeDto::montarLinhaArquivo() const {
    return rpnl::Linha(rpnl::Tipo::Z9).documento(cnpjDesenvolvedora, 14).documento(inscricaoEstadualDesenvolvedora, 14)
        .numero("Quantidade de registros Z4", quantidadeRegistrosZ4, 6, 0).fim();
}

namespace {

// Needs no separator, since each line brings its own CR LF; an empty list adds nothing.
template <typename Registro>
void acrescentar(QString& arquivo, const QList<Registro>& registros) {
    for (const Registro& registro : registros)
        arquivo += registro.montarLinhaArquivo();
}

template <typename Registro>
void escrever(const LeiturasRegistroPAFNFCe::Leitura<Registro>& leitura, const std::function<void(const QString&)>& linha) {
    // Each record becomes text inside the reader's own callback, so no list is built. An exception
    // from a line passes through the reading and ends it.
    leitura([&linha](const Registro& registro) { linha(registro.montarLinhaArquivo()); });
}

template <typename Registro>
LeiturasRegistroPAFNFCe::Leitura<Registro> daLista(const QList<Registro>& registros) {
    // Holds the list by reference: the reading must not outlive the list, nor be made from a
    // temporary one.
    return [&registros](const std::function<void(const Registro&)>& registro) {
        for (const Registro& r : registros)
            registro(r);
    };
}

}  // namespace

// The order of the calls is the order of the file, and each reading ends before the next begins.
// Lines already handed on are not taken back when a later record throws, so the receiver has to
// deal with a partial text.
void LeiturasRegistroPAFNFCe::escreverArquivo(const std::function<void(const QString&)>& linha) const {
    linha(identificacaoDoEstabelecimento.montarLinhaArquivo());
    escrever(totalDiarioDeMeiosDePagamento, linha);
    // The catalogue is read once for both of its blocks, so the stock block waits for the
    // last product line: kept as UTF-8 in pieces of whole lines, each let go once handed on.
    constexpr qsizetype kPedaco = 64 * 1024;
    // Starts with one empty piece so that last() is valid at the first stock record.
    QList<QByteArray> estoque{QByteArray()};
    relacaoDeMercadoriasServicosEEstoque(
        [&linha](const RegistroP2RelacaoMercadoriasServicosPAFNFCeDto& p2) { linha(p2.montarLinhaArquivo()); },
        [&estoque](const RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto& e2) {
            // The size is tested before adding, so a line is never split and a piece may pass the
            // limit by one line: at 65500 bytes it still takes the next line, and the one after
            // opens a new piece. Whole lines also let each piece be decoded alone, with no
            // character cut in two.
            if (estoque.last().size() >= kPedaco) estoque.append(QByteArray());
            estoque.last() += e2.montarLinhaArquivo().toUtf8();
        });
    for (QByteArray& pedaco : estoque) {
        // Without stock records the one piece is still empty, and the receiver gets no call for
        // it. Otherwise a single call carries many lines.
        if (!pedaco.isEmpty()) linha(QString::fromUtf8(pedaco));
        // Frees the piece before the next is decoded, so the memory held falls as the block is
        // written.
        pedaco = QByteArray();
    }
    escrever(mesaContaDeClienteAbertas, linha);
    escrever(itensMesaContaDeClienteAbertas, linha);
    escrever(nfceEmitidaPeloPAF, linha);
    escrever(detalhesDaNFCeEmitidasEmContingencia, linha);
}

// Runs the lists through the same writer as the streamed file, so the order and layouts are kept
// in one place. An exception leaves before the return, and the partial text is dropped with it.
QString RegistroPAFNFCeDto::montarArquivo() const {
    const LeiturasRegistroPAFNFCe leituras{identificacaoDoEstabelecimento,
                                           daLista(totalDiarioDeMeiosDePagamento),
                                           [this](const auto& p2, const auto& e2) {
                                               // All products go first and then all stock; the
                                               // writer accepts this as one of the possible
                                               // interleavings.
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

// Builds the sales file in the order Z1, Z2, Z3, one Z4 for each buyer, Z9. With no buyers it
// still has four lines, and Z9 says 0.
QString VendasIdentificadasPeloCpfCnpjPAFNFCeDto::montarArquivo() const {
    QString arquivo = identificacaoDoUsuario.montarLinhaArquivo() + identificacaoEmpresaDesenvolvedora.montarLinhaArquivo() +
                      identificacaoDoAplicativo.montarLinhaArquivo();
    acrescentar(arquivo, totalizacaoSaidasAoCpfCnpj);
    RegistroZ9TotalizacaoArquivoPAFNFCeDto z9;
    // The close repeats the company of the Z2 line and counts the list just written, so it cannot
    // disagree with the lines above it.
    z9.cnpjDesenvolvedora = identificacaoEmpresaDesenvolvedora.cpfCnpj;
    z9.inscricaoEstadualDesenvolvedora = identificacaoEmpresaDesenvolvedora.inscricaoEstadual;
    z9.quantidadeRegistrosZ4 = static_cast<int>(totalizacaoSaidasAoCpfCnpj.size());
    return arquivo + z9.montarLinhaArquivo();
}
