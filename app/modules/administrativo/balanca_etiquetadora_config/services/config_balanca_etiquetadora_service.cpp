/*
 * Sends the label-scale settings through the sinc service, reads and saves the products meant for
 * the scale, and writes the product file for its software. For an export, obterNomeArquivo() picks
 * the file name and checks the Toledo version, each product becomes one fixed-width line, and the
 * lines go into a new temporary folder. The helpers cut a long description but throw when a code
 * or price is too wide, and such a throw comes before the file is created.
 */
#include "app/modules/administrativo/balanca_etiquetadora_config/services/config_balanca_etiquetadora_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace config_balanca_etiquetadora_service {

// A unit with decimal places counts as weighable, so 3 gives true; 0 or no value gives false. The
// three layouts write this answer with different characters.
bool pesavel(const ProdutoDto& produto) { return produto.prodUnidade.numeroCasasDecimais.value_or(0) != 0; }

// Cleaning comes before padding because it can shorten the text. The last argument cuts what is
// too long, so the result has exactly largura characters: "Arroz" in 22 gets 17 spaces.
QString campoTexto(const QString& texto, int largura) {
    return ConfigBalancaEtiquetadoraService::limparDescricao(texto).leftJustified(largura, QLatin1Char(' '), true);
}

// Codes and prices are refused instead of cut, since a number with digits missing would be a
// different code or price.
[[noreturn]] void naoCabe(const ProdutoDto& produto, const QString& campo, const QString& valor, int largura) {
    throw AppException(QStringLiteral("Não foi possível exportar o produto \"%1\": %2 %3 não cabe nos %4 caracteres do "
                                      "campo no arquivo da balança.")
                           .arg(produto.descricao, campo, valor)
                           .arg(largura));
}

// Code 42 in six places becomes "000042"; 1234567 has seven digits and throws. A product without a
// code stops the whole export, not just its own line.
QString codigo(const ProdutoDto& produto, int largura) {
    if (!produto.codigoProdutoBalancaEtiquetadora)
        throw AppException(
            QStringLiteral("Não foi possível exportar o produto \"%1\": ele não tem código da balança.").arg(produto.descricao));
    const QString digitos = QString::number(*produto.codigoProdutoBalancaEtiquetadora);
    if (digitos.size() > largura) naoCabe(produto, QStringLiteral("o código da balança"), digitos, largura);
    return digitos.rightJustified(largura, QLatin1Char('0'));
}

// The price in centavos, from its money text so it rounds as every other price does.
QString precoCentavos(const ProdutoDto& produto, int largura) {
    const QString texto = DoubleExtension::moneyWithoutSymbol(produto.precoVenda);
    // Only the digits stay, which turns the amount into centavos: "12,50" gives "1250", padded to
    // "001250" in six places.
    const QString digitos = StringExtension::extractNumbers(texto);
    if (digitos.size() > largura) naoCabe(produto, QStringLiteral("o preço"), QStringLiteral("R$ ") + texto, largura);
    return digitos.rightJustified(largura, QLatin1Char('0'));
}

}  // namespace config_balanca_etiquetadora_service


ConfigBalancaEtiquetadoraService::ConfigBalancaEtiquetadoraService(
    std::shared_ptr<ConfigBalancaEtiquetadoraRepositoryLocal> repository,
    std::shared_ptr<IConfigBalancaEtiquetadoraSincService> sinc, std::shared_ptr<ProdutoService> produtos,
    QString pastaTemporaria)
    : BaseConfigService(std::move(repository)),
      sinc_(std::move(sinc)),
      produtos_(std::move(produtos)),
      pastaTemporaria_(std::move(pastaTemporaria)) {}

std::optional<ConfigBalancaEtiquetadoraDto> ConfigBalancaEtiquetadoraService::onPostBaseCentralizada(
    const ConfigBalancaEtiquetadoraDto& record) {
    return sincServiceExigido(sinc_).post(record);
}

// The executor is left unnamed because the record goes to the sinc service and takes no part in
// the caller's database work.
std::optional<ConfigBalancaEtiquetadoraDto> ConfigBalancaEtiquetadoraService::onPutBaseCentralizada(
    const ConfigBalancaEtiquetadoraDto& record, DatabaseExecutor*) {
    return sincServiceExigido(sinc_).put(record);
}

// Checked at use and not in the constructor, so a service built without products can still handle
// the settings.
ProdutoService& ConfigBalancaEtiquetadoraService::produtos() const {
    if (!produtos_) throw AppException(QStringLiteral("Os produtos não estão disponíveis para a balança etiquetadora."));
    return *produtos_;
}

QList<ProdutoDto> ConfigBalancaEtiquetadoraService::getProdutosBalancaEtiquetadora() const {
    return produtos().getProdutosBalancaEtiquetadora();
}

void ConfigBalancaEtiquetadoraService::salvarProdutosBalancaEtiquetadora(const QList<ProdutoDto>& lista) {
    if (lista.isEmpty()) return;
    // Fetched before the branch, so a missing product service throws before anything is written on
    // either path.
    ProdutoService& servico = produtos();
    if (BaseCentralizadaState::ativada()) {
        QList<Operations> operacoes;
        for (const ProdutoDto& produto : lista) {
            // The patch is addressed by the product's id. The check runs over the whole list
            // before updatePatch(), so one unsaved product stops the call with nothing sent.
            if (!produto.base || produto.base->id.isEmpty())
                throw AppException(QStringLiteral("É necessário salvar o produto primeiro."));
            // On this path only the flag travels; other changes in the product are not sent, while
            // the local path below saves the whole product.
            operacoes << Operations(QStringLiteral("CodigoProdutoBalancaEtiquetadoraHabilitado"),
                                    produto.codigoProdutoBalancaEtiquetadoraHabilitado, produto.base->id);
        }
        servico.updatePatch(operacoes);
        return;
    }
    // One transaction for the list, with txn handed to each save so that the writes belong to it.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        for (const ProdutoDto& produto : lista) servico.saveOrUpdateInTransaction(produto, txn);
    });
}

// The Toledo version does not alter the name, but it must be present, because exportarProdutos()
// relies on this check.
QString ConfigBalancaEtiquetadoraService::obterNomeArquivo(EnumModeloBalancaEtiquetadora modelo,
                                                           std::optional<int> versaoToledo) {
    switch (modelo) {
        case EnumModeloBalancaEtiquetadora::filizola: return QStringLiteral("CADTXT.TXT");
        case EnumModeloBalancaEtiquetadora::urano: return QStringLiteral("Produtos.TXT");
        case EnumModeloBalancaEtiquetadora::upx:
        case EnumModeloBalancaEtiquetadora::elgin: return QStringLiteral("ITENSMGV.TXT");
        case EnumModeloBalancaEtiquetadora::toledo:
            if (!versaoToledo) throw AppException(QStringLiteral("A versão da balança Toledo não foi selecionada."));
            return QStringLiteral("ITENSMGV.TXT");
    }
    throw AppException(QStringLiteral("Modelo da balança etiquetadora desconhecido."));
}

QString ConfigBalancaEtiquetadoraService::exportarProdutos(const QList<ProdutoDto>& lista, EnumModeloBalancaEtiquetadora modelo,
                                                           std::optional<int> versaoToledo) const {
    // Comes first so that a Toledo export without a version throws here, before *versaoToledo is
    // read in the loop.
    const QString nome = obterNomeArquivo(modelo, versaoToledo);
    QByteArray conteudo;
    for (const ProdutoDto& produto : lista) {
        QString linha;
        switch (modelo) {
            case EnumModeloBalancaEtiquetadora::toledo: linha = exportarToledo(*versaoToledo, produto); break;
            case EnumModeloBalancaEtiquetadora::upx:
            case EnumModeloBalancaEtiquetadora::elgin: linha = exportarToledo(6, produto); break;
            case EnumModeloBalancaEtiquetadora::filizola: linha = exportarFilizola(produto); break;
            case EnumModeloBalancaEtiquetadora::urano: linha = exportarUranoOuElgin(produto); break;
        }
        conteudo += linha.toUtf8();
        // The last line ends with a line break too, and an empty list produces an empty file.
        conteudo += '\n';
    }

    // A folder of its own for every export: nothing planted in the shared temporary folder
    // (a file or a link of the same name) can receive what is written.
    const QString raiz = pastaTemporaria_.isEmpty() ? getCustomTemporaryDirectory() : pastaTemporaria_;
    QTemporaryDir pasta(QDir(raiz).filePath(QStringLiteral("balanca_etiquetadora_XXXXXX")));
    if (!pasta.isValid())
        throw AppException(QStringLiteral("Não foi possível criar a pasta do arquivo da balança: %1").arg(pasta.errorString()));
    // QTemporaryDir would otherwise delete the folder and the file in it on return, and the caller
    // would get a path to nothing.
    pasta.setAutoRemove(false);
    const QString caminho = pasta.filePath(nome);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppException(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(nome, arquivo.errorString()));
    // write() may only fill a buffer, so flush() is part of the test: a full disk can show up
    // there first.
    const bool gravado = arquivo.write(conteudo) == conteudo.size() && arquivo.flush();
    // Read before close(), which resets the error and with it the text for the message.
    const QString erro = arquivo.errorString();
    arquivo.close();
    if (!gravado) throw AppException(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nome, erro));
    return caminho;
}

// The shared part is 86 characters long: 2 + 1 + 6 + 6 + 3 + 25 + 25 + 17 + 1. Version 5 adds 64
// for a line of 150, and the other layout adds 70 for 156. Positions are fixed, so a change in one
// width shifts the fields after it.
QString ConfigBalancaEtiquetadoraService::exportarToledo(int versao, const ProdutoDto& produto) {
    using namespace config_balanca_etiquetadora_service;
    QString linha = QStringLiteral("01");
    linha += pesavel(produto) ? QLatin1Char('0') : QLatin1Char('1');
    linha += codigo(produto, 6);
    linha += precoCentavos(produto, 6);
    linha += QStringLiteral("000");
    linha += campoTexto(produto.descricao, 25);
    linha += QString(25, QLatin1Char(' ')) + QString(17, QLatin1Char('0')) + QLatin1Char('1');
    // Only 5 selects this ending; any other number gets the layout used for version 6, UPX and
    // Elgin.
    if (versao == 5)
        linha += QString(4, QLatin1Char('0')) + QString(24, QLatin1Char(' ')) + QString(24, QLatin1Char('0')) +
                 QString(12, QLatin1Char(' '));
    else
        linha += QString(70, QLatin1Char('0'));
    return linha;
}

// The line has 39 characters: 6 for the code, 1 for the kind, 22 for the description, 7 for the
// price and 3 zeros.
QString ConfigBalancaEtiquetadoraService::exportarFilizola(const ProdutoDto& produto) {
    using namespace config_balanca_etiquetadora_service;
    return codigo(produto, 6) + (pesavel(produto) ? QLatin1Char('P') : QLatin1Char('U')) + campoTexto(produto.descricao, 22) +
           precoCentavos(produto, 7) + QStringLiteral("000");
}

QString ConfigBalancaEtiquetadoraService::exportarUranoOuElgin(const ProdutoDto& produto) {
    using namespace config_balanca_etiquetadora_service;
    // This layout keeps the decimal comma and drops only the thousands points: "1.234,50" becomes
    // "1234,50", then gets two spaces in front to fill nine places. The largest price that fits is
    // 999999,99.
    const QString preco = DoubleExtension::moneyWithoutSymbol(produto.precoVenda).remove(QLatin1Char('.'));
    if (preco.size() > 9) naoCabe(produto, QStringLiteral("o preço"), QStringLiteral("R$ ") + preco, 9);
    return codigo(produto, 5) + QLatin1Char(' ') + (pesavel(produto) ? QLatin1Char('0') : QLatin1Char('6')) + QLatin1Char(' ') +
           campoTexto(produto.descricao, 20) + preco.rightJustified(9, QLatin1Char(' ')) + QStringLiteral("    0D");
}

// Reduces a description to printable ASCII. Each character is then one byte in UTF-8, so the
// column widths also hold in the file, and no line break inside a description can split a
// product's line.
QString ConfigBalancaEtiquetadoraService::limparDescricao(const QString& texto) {
    // Accents go first so that a letter turned into plain ASCII is kept; the loop drops what is
    // still outside ASCII.
    const QString semAcentos = removerAcentos(texto);
    QString limpo;
    limpo.reserve(semAcentos.size());
    for (QChar c : semAcentos) {
        const ushort u = c.unicode();
        if (u > 0x7F) continue;
        // Control characters become a space instead of vanishing, so words separated only by a tab
        // or a line break stay apart.
        limpo += (u < 0x20 || u == 0x7F) ? QLatin1Char(' ') : c;
    }
    return limpo;
}
