/*
 * Prints the short form of an NF-e in titled sections: issuer, emission, access key, recipient,
 * items and additional information. It shares the recipient and item blocks with the full receipt
 * but asks the item block for lines without code or currency symbol. The emission type becomes
 * words through descricaoTipoEmissao(), and the authorisation depends on there being a protocol.
 * The fixed labels are written without accents.
 */
#include "app/modules/comprovante/documentos/comprovante_danfe_simplificado.h"

#include <QStringList>

#include "app/modules/comprovante/blocos/consumidor_nfe_bloco.h"
#include "app/modules/comprovante/blocos/danfe_itens_bloco.h"
#include "pkg_nota_fiscal_eletronica/src/danfe/danfe_format.h"
#include "pkg_utils/extensions/string_extension.h"

// There is no logo parameter: the base class is told false, so this form does not offer one.
ComprovanteDANFESimplificado::ComprovanteDANFESimplificado(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                           Dados dados)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), false), dados_(std::move(dados)) {}

// Compares the code as text. One that is not listed, such as "1" or an empty one, falls through to
// "NORMAL".
QString ComprovanteDANFESimplificado::descricaoTipoEmissao(const QString& tpEmis) {
    if (tpEmis == QLatin1String("2")) return QStringLiteral("CONTINGENCIA FS-IA");
    if (tpEmis == QLatin1String("4")) return QStringLiteral("CONTINGENCIA DPEC");
    if (tpEmis == QLatin1String("5")) return QStringLiteral("CONTINGENCIA FS-DA");
    if (tpEmis == QLatin1String("6")) return QStringLiteral("CONTINGENCIA SVC-AN");
    if (tpEmis == QLatin1String("7")) return QStringLiteral("CONTINGENCIA SVC-RS");
    return QStringLiteral("NORMAL");
}

void ComprovanteDANFESimplificado::build() {
    IComprovante& c = comprovante();
    const DadosEmpresaDto& e = dadosEmpresa();
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    const TextoOpcoes destaque{.alignment = ComprovanteAlignment::center, .bold = true};
    // ide is a reference into this local copy, so infNFe has to stay alive for the whole method.
    // An absent infNFe is replaced by a default one.
    const InfNFe infNFe = dados_.nfe.infNFe.value_or(InfNFe());
    const Ide& ide = infNFe.ide;

    c.text(QStringLiteral("DANFE SIMPLIFICADO"), destaque);
    c.hr();
    c.text(e.razaoSocial, centro);
    c.text(QStringLiteral("CNPJ: ") + StringExtension::formatCpfCnpj(e.cpfCnpj) + QStringLiteral(" IE: ") + e.inscricaoEstadual,
           centro);
    c.text(e.endereco.enderecoCompleto().trimmed(), centro);
    c.hr();

    c.text(QStringLiteral("DADOS DA EMISSAO"), destaque);
    c.text(QStringLiteral("TIPO DE EMISSAO: ") + descricaoTipoEmissao(ide.tpEmis), centro);
    // Only "0" means an incoming note; any other value, an empty one included, prints as outgoing.
    c.text(QStringLiteral("ENTRADA / SAIDA: ") +
               (ide.tpNF == QLatin1String("0") ? QStringLiteral("0 - ENTRADA") : QStringLiteral("1 - SAIDA")),
           centro);
    c.text(QStringLiteral("NF-e n.: ") + ide.nNF.rightJustified(9, u'0') + QStringLiteral("   Serie: ") + ide.serie, centro);
    // An invalid QDateTime is passed beside dhEmi, and the result is checked before formatting.
    // When it is invalid the label is printed with nothing after it.
    const QDateTime emissao = DanfeFormat::dataLocal(ide.dhEmi, QDateTime());
    c.text(QStringLiteral("Data de emissao: ") +
               (emissao.isValid() ? emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString()),
           centro);
    // The protocol decides for both lines: without it the authorisation date is not printed, even
    // if one was given.
    if (!isNullOrWhiteSpace(dados_.protocolo)) {
        c.text(QStringLiteral("Autorizacao: ") +
                   dados_.dataAutorizacao.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
               centro);
        c.text(QStringLiteral("Protocolo: ") + dados_.protocolo, centro);
    }
    c.hr();

    c.text(QStringLiteral("CHAVE DE ACESSO"), destaque);
    const QString chave = infNFe.chaveAcesso();
    c.text(StringExtension::wordWrap(chave), centro);
    // The bars take the key as it came, while the text above takes the wrapped form made for
    // reading.
    c.barCode128(chave);
    c.hr();

    c.text(QStringLiteral("DADOS DO DESTINATARIO"), destaque);
    if (infNFe.dest)
        ConsumidorNFeBloco(c, *infNFe.dest).build();
    else
        c.text(QStringLiteral("Consumidor nao identificado"), centro);
    c.hr();

    c.textLeftAndRight(QStringLiteral("Descricao"), QStringLiteral("Qtd  Un  V.Unit V.Total"), {.bold = true});
    c.hr();
    DanfeItensBloco itens(c, infNFe, {.compacto = numeroColunas() < 48, .comCodigo = false, .valorComSimbolo = false});
    itens.itens();
    c.hr();
    // Totals are a separate call on the same block, which is what lets the rule above fall between
    // them and the items.
    itens.totaisEPagamentos();

    c.hr();
    c.text(QStringLiteral("INFORMACOES ADICIONAIS"), destaque);
    QStringList adicionais;
    const QString infCpl = infNFe.infAdic ? infNFe.infAdic->infCpl.trimmed() : QString();
    // Keeps the order of the three texts and drops the blank ones, so the join leaves no empty
    // lines: no infCpl, message "A" and note "B" give "A" and "B" on two lines. If all are blank,
    // the heading stands alone.
    for (const QString& parte : {infCpl, dados_.mensagemSefaz, dados_.observacao})
        if (!isNullOrWhiteSpace(parte)) adicionais.append(parte);
    if (!adicionais.isEmpty()) c.text(adicionais.join(u'\n'));
    if (ide.tpAmb == QLatin1String("2")) {
        c.hr();
        c.text(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGACAO"), destaque);
        c.text(QStringLiteral("SEM VALOR FISCAL"), destaque);
    }
    if (dados_.numeroAtendimento) {
        c.hr();
        c.text(QStringLiteral("Nro. atendimento: ") + *dados_.numeroAtendimento);
    }
    c.cut();
    imprimir();
}
