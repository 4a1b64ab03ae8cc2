/*
 * Turns a purchase invoice into a stock entry and keeps the ties between its lines and the shop's
 * products. montarEntrada() reads the lines from the XML, then ties a new entry's items by barcode
 * and after that by supplier code, or only reloads the links of a saved one. Each link holds a
 * factor from invoice quantity to stock quantity, which converter() applies and fatorConversao()
 * derives back. The methods that change ties follow one order: with the centralized database on,
 * the synchronization service is called first and its answer is what gets stored, and the local
 * tables are written last.
 */
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/services/entrada_nota_fiscal_compra_service.h"

#include <QHash>
#include <utility>
#include <vector>

#include "app/modules/administrativo/sincronizacao/services/sinc_service_exigido.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/utils/linhas_nota_fiscal_compra.h"
#include "app/modules/produto/factories/produto_store_factory.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/sqflite/leituras_simultaneas.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace entrada_nota_fiscal_compra_service {
namespace {

// Gives a new id and leaves the other fields empty. The missing creation date is what
// montarEntrada() and vincularProduto() go by to tell a new record from a stored one.
BaseDtoFields baseNova() { return BaseDtoFields{Uuid::v1(), {}, {}, {}}; }

// The barcode the item is known by: the linked product's barcode equal to the line's GTIN,
// else the line's GTIN; empty without either.
QString codigoBarras(const EntradaItemDto& item) {
    if (!item.produtoNotaFiscal) return QString();
    const QString ean = item.produtoNotaFiscal->eanTrib();
    if (ean.isEmpty()) return QString();
    for (const ProdCodBarrasDto& codigo : item.produto.codigosBarras)
        if (codigo.codigoBarra == ean) return codigo.codigoBarra;
    return ean;
}

// The stock quantity a link gives the line, cut to the product's stock decimals on whole
// millionths, and the unit cost that quantity leaves.
void converter(EntradaItemDto& item, const ProdutoFornecedorDto& link) {
    // The item must already have its invoice line and its product, since the product gives the
    // number of decimals. An invoice quantity of 0.58 with a factor of 0.5 gives 0.29, and a line
    // cost of 0.70 then gives about 2.4138 a unit.
    const NotaFiscalCompraProdutoDto& linha = *item.produtoNotaFiscal;
    item.quantidade = DoubleExtension::truncateMillionths(linha.qtd() * link.quantidadeProduto,
                                                          item.produto.numeroCasasDecimaisEstoque());
    // A quantity can be cut to 0, as 0.004 is at two decimals; the cost is then 0 instead of a
    // division by zero.
    item.precoCusto = item.quantidade == 0 ? 0 : linha.precoCusto() / item.quantidade;
}

// A line of quantity 0 converts nothing into stock units, and a negative one (which no valid
// invoice carries) would store a factor that turns every later line of the product negative.
double fatorConversao(const EntradaItemDto& item) {
    const double qtd = item.produtoNotaFiscal ? item.produtoNotaFiscal->qtd() : 0;
    // Written as a negation so that a NaN quantity is refused too. A missing line counts as 0 and
    // is refused as well. For valid input, 12 stock units over an invoice quantity of 2 give a
    // factor of 6.
    if (!(qtd > 0)) throw AppException(QStringLiteral("A quantidade da nota fiscal deve ser maior que zero."));
    return item.quantidade / qtd;
}

QString textoOuNulo(const std::optional<QString>& texto) { return texto ? *texto : QString(); }

// The codes the automatic tie looks products up by, in item order.
QStringList codigosDosItens(const EntradaDto& entrada) {
    // Repeated codes stay and the order is that of the items: the tie compares this list as a
    // whole with the one a catalogue was read for.
    QStringList codigos;
    for (const EntradaItemDto& item : entrada.itens)
        if (const QString codigo = codigoBarras(item); !codigo.trimmed().isEmpty()) codigos << codigo;
    return codigos;
}

// The codes a new entry's items will be looked up by, forecast from the GTINs as the text
// writes them; the items' own codes decide once the lines are read.
QStringList codigosPrevistos(const QByteArray& xml) {
    // Has to give the same codes in the same order as codigosDosItens() for the early read to be
    // of use. A difference costs a second read but does not change the result.
    QStringList codigos;
    for (const QString& escrito : LinhasNotaFiscalCompra::gtinsEscritos(xml))
        if (const QString codigo = NotaFiscalCompraProdutoDto::eanTribDe(escrito); !codigo.trimmed().isEmpty())
            codigos << codigo;
    return codigos;
}

}  // namespace
}  // namespace entrada_nota_fiscal_compra_service

// The synchronization service may be null; it is used only where the centralized database is on.
EntradaNotaFiscalCompraService::EntradaNotaFiscalCompraService(
    std::shared_ptr<EntradaRepositoryLocal> entradas,
    std::shared_ptr<ProdutoRepositoryLocal> produtos,
    std::shared_ptr<ProdutoFornecedorRepositoryLocal> produtosFornecedor,
    std::shared_ptr<ProdutoFornecedorSincService> sinc)
    : entradas_(std::move(entradas)),
      produtos_(std::move(produtos)),
      produtosFornecedor_(std::move(produtosFornecedor)),
      sinc_(std::move(sinc)) {}

std::optional<EntradaDto> EntradaNotaFiscalCompraService::getEntradaByIdNotaFiscal(const QString& idNotaFiscal) const {
    return entradas_->getByIdNotaFiscal(idNotaFiscal);
}

// Builds the entry with its invoice lines attached, either from the saved one or from nothing. It
// does not save the entry, which is left to the caller.
EntradaDto EntradaNotaFiscalCompraService::montarEntrada(std::optional<EntradaDto> salva,
                                                         const NotaFiscalCompraDto& notaFiscal) const {
    EntradaDto entrada;
    if (salva) {
        entrada = std::move(*salva);
    } else {
        entrada.base = entrada_nota_fiscal_compra_service::baseNova();
        entrada.dataHora = Clock::current().now();
        entrada.notaFiscalCompra = notaFiscal;
        entrada.tipoEntrada = EnumTipoEntrada::notaFiscalCompra;
    }
    // A saved entry without items or without a creation date is filled like a new one, but keeps
    // its own id and data. The flag is read before items are added, since adding them would change
    // its answer.
    const bool nova = !entrada.base || entrada.base->dataHoraCriado.isNull() || entrada.itens.isEmpty();
    // The lines only, read from the text: the whole document's model costs several times the
    // rest of the opening on an invoice of a thousand items.
    const std::optional<QByteArray> xml = notaFiscal.descompactarZipXml();
    const bool temXml = xml && !xml->isEmpty();
    QList<NotaFiscalCompraProdutoDto> linhas;
    std::optional<Catalogo> catalogo;
    if (nova && temXml) {
        // A new entry's catalogue is read while its lines are: on an invoice of a thousand
        // items either read takes about as long as the other. The catalogue is read on this
        // thread, where a transaction or lock the caller holds serves it as it serves every
        // other read; the other thread only reads the text, and touches no database.
        const QString cpfCnpj = entrada.notaFiscalCompra ? entrada.notaFiscalCompra->cpfCnpjFornecedor : QString();
        // Each part writes one variable of its own, part 1 linhas and part 0 catalogo, so they
        // need no lock. The code after the call relies on both parts having ended.
        aoMesmoTempo(2, [&](qsizetype parte) {
            if (parte == 1) {
                linhas = LinhasNotaFiscalCompra::ler(*xml, notaFiscal.cpfCnpjFornecedor);
                return;
            }
            try {
                catalogo = lerCatalogo(cpfCnpj, entrada_nota_fiscal_compra_service::codigosPrevistos(*xml));
            } catch (...) {
                // The tie reads it again after the lines: a failure is reported in the order
                // a read of the lines first gives, the lines' own before the catalogue's.
            }
        });
    } else if (temXml) {
        linhas = LinhasNotaFiscalCompra::ler(*xml, notaFiscal.cpfCnpjFornecedor);
    }
    // An invoice with no XML, or an empty one, ends here too, as its list of lines was never
    // filled.
    if (linhas.isEmpty()) throw AppException(QStringLiteral("Nenhum produto encontrado nesta Nota Fiscal."));

    if (nova) entrada.itens.reserve(linhas.size());
    for (NotaFiscalCompraProdutoDto& linha : linhas) {
        if (nova) {
            // Made in its place: an item with its product is large to move.
            EntradaItemDto& item = entrada.itens.emplace_back();
            item.base = entrada_nota_fiscal_compra_service::baseNova();
            item.idEntrada = entrada.base->id;
            item.numeroItemNotaFiscal = linha.campos.nItem;
            // Quantity and cost start in the invoice's taxable unit; a link found later replaces
            // both through converter(). A line costing 25.00 for 12 units starts at 2.08 each, cut
            // and not rounded, and its total is 24.96 because it is taken from the cut unit cost.
            item.quantidade = linha.qtdTrib();
            item.precoCusto =
                linha.qtdTrib() == 0 ? 0 : DoubleExtension::truncateMillionths(linha.precoCusto() / linha.qtdTrib(), 2);
            item.precoCustoTotal = DoubleExtension::toRound(item.precoCusto * item.quantidade, 2);
            item.produtoNotaFiscal = std::move(linha);
            continue;
        }
        // Saved items do not store a line here but get it back by the invoice's item number.
        // Quantities and costs of the saved item are left alone, and a line no item refers to is
        // passed over.
        for (EntradaItemDto& item : entrada.itens) {
            if (item.numeroItemNotaFiscal != linha.campos.nItem) continue;
            item.produtoNotaFiscal = std::move(linha);
            break;
        }
    }
    // Only a new entry is tied automatically. On a saved one that would overwrite quantities and
    // ties the user has already settled, so only the links are read again.
    if (nova)
        vincularProdutosAutomaticamente(entrada, std::move(catalogo));
    else
        carregarProdutoFornecedorEntradaItem(entrada);
    return entrada;
}

void EntradaNotaFiscalCompraService::vincularProdutosAutomaticamente(EntradaDto& entrada) const {
    vincularProdutosAutomaticamente(entrada, std::nullopt);
}

// Reads in one go what the automatic tie needs: the supplier's links and the products carrying the
// codes. The supplier and codes are kept with the result so that the tie can check whether it
// fits. With no codes the product query is skipped.
EntradaNotaFiscalCompraService::Catalogo EntradaNotaFiscalCompraService::lerCatalogo(const QString& cpfCnpjFornecedor,
                                                                                    QStringList codigos) const {
    Catalogo catalogo;
    catalogo.cpfCnpjFornecedor = cpfCnpjFornecedor;
    catalogo.links = produtosFornecedor_->getByCnpjFornecedor(cpfCnpjFornecedor);
    if (!codigos.isEmpty()) catalogo.candidatos = produtos_->getByListCodigoBarras(codigos);
    catalogo.codigos = std::move(codigos);
    return catalogo;
}

void EntradaNotaFiscalCompraService::vincularProdutosAutomaticamente(EntradaDto& entrada,
                                                                     std::optional<Catalogo> lido) const {
    const QString cpfCnpj = entrada.notaFiscalCompra ? entrada.notaFiscalCompra->cpfCnpjFornecedor : QString();
    QStringList codigos = entrada_nota_fiscal_compra_service::codigosDosItens(entrada);
    // A catalogue read in advance is used only if it was read for this supplier and exactly these
    // codes. If it is absent, because none was passed or its read failed, it is read now and a
    // failure reaches the caller.
    Catalogo catalogo = lido && lido->cpfCnpjFornecedor == cpfCnpj && lido->codigos == codigos
                            ? std::move(*lido)
                            : lerCatalogo(cpfCnpj, std::move(codigos));
    const QList<ProdutoFornecedorDto>& links = catalogo.links;

    // Each barcode to the first candidate carrying it: one look-up a line, not a walk of every
    // candidate's barcodes, which grows with the square of the invoice.
    QHash<QString, ProdutoDto*> porCodigoBarras;
    for (ProdutoDto& candidato : catalogo.candidatos)
        for (const ProdCodBarrasDto& cb : candidato.codigosBarras)
            if (!porCodigoBarras.contains(cb.codigoBarra)) porCodigoBarras.insert(cb.codigoBarra, &candidato);

    // By barcode. A line whose GTIN no product carries is not tried by its code.
    std::vector<std::pair<EntradaItemDto*, ProdutoDto*>> porBarras;
    // Counts how many lines will take each product, so the loop below knows which one is the last.
    QHash<const ProdutoDto*, int> linhasDoProduto;
    for (EntradaItemDto& item : entrada.itens) {
        const QString codigo = entrada_nota_fiscal_compra_service::codigoBarras(item);
        if (codigo.trimmed().isEmpty() || !item.produtoNotaFiscal) continue;
        ProdutoDto* produto = porCodigoBarras.value(codigo);
        if (!produto) continue;
        porBarras.emplace_back(&item, produto);
        ++linhasDoProduto[produto];
    }
    // With three lines of one product the count goes 2, 1, 0: the first two copy the record and
    // the third moves it. Moving it any earlier would hand the remaining lines an emptied product.
    for (auto [item, produto] : porBarras) {
        // A product's last line takes the record itself, the others a copy.
        if (--linhasDoProduto[produto] == 0)
            item->produto = std::move(*produto);
        else
            item->produto = *produto;
        // The id is read from the item's product because the candidate may just have been moved
        // from.
        item->produtoFornecedor = ProdutoFornecedorRepositoryLocal::vinculoDaLinha(
            links, item->produto.base->id, item->produtoNotaFiscal->unidadeTrib());
        // Without a link for this product and unit there is no factor, and the item keeps the
        // taxable quantity and cost it was given when built.
        if (item->produtoFornecedor) entrada_nota_fiscal_compra_service::converter(*item, *item->produtoFornecedor);
        item->analytics.vinculadoAutomaticamente = true;
    }

    // By the supplier's code of the product, through its links.
    QList<EntradaItemDto*> porCodigo;
    QStringList ids;
    for (EntradaItemDto& item : entrada.itens) {
        // Passes over items already tied, those known by a barcode and those without an invoice
        // line. A product with a base is the sign of a tie.
        if (item.produto.base || !entrada_nota_fiscal_compra_service::codigoBarras(item).trimmed().isEmpty() ||
            !item.produtoNotaFiscal)
            continue;
        const QString cProd = entrada_nota_fiscal_compra_service::textoOuNulo(item.produtoNotaFiscal->codigoProduto());
        const QString unidade = item.produtoNotaFiscal->unidadeTrib().toLower();
        // The supplier's code must match exactly, while the unit ignores case, so "un" fits "UN".
        // Links with a blank code are passed over, or a line without a code would match them. The
        // first fitting link is taken.
        for (const ProdutoFornecedorDto& link : links) {
            if (link.codigoProdutoFornecedor.trimmed().isEmpty() || link.codigoProdutoFornecedor != cProd ||
                link.unidadeNota.toLower() != unidade)
                continue;
            item.produtoFornecedor = link;
            porCodigo << &item;
            // Several lines may lead to one product; its id is asked for once.
            if (!ids.contains(link.idProduto)) ids << link.idProduto;
            break;
        }
    }
    if (ids.isEmpty()) return;
    const QList<ProdutoDto> produtos = produtos_->getByIds(ids);
    // The product is copied, since more than one line may need it, and has to be in place before
    // the conversion, which cuts the quantity to that product's decimals.
    for (EntradaItemDto* item : porCodigo) {
        for (const ProdutoDto& produto : produtos) {
            if (produto.base->id != item->produtoFornecedor->idProduto) continue;
            item->produto = produto;
            entrada_nota_fiscal_compra_service::converter(*item, *item->produtoFornecedor);
            item->analytics.vinculadoAutomaticamente = true;
            break;
        }
    }
}

void EntradaNotaFiscalCompraService::carregarProdutoFornecedorEntradaItem(EntradaDto& entrada) const {
    const QString cpfCnpj = entrada.notaFiscalCompra ? entrada.notaFiscalCompra->cpfCnpjFornecedor : QString();
    const QList<ProdutoFornecedorDto> links = produtosFornecedor_->getByCnpjFornecedor(cpfCnpj);
    for (EntradaItemDto& item : entrada.itens) {
        // Drops the old link first, so an item whose link has since been deleted does not keep
        // showing it. Only the link is loaded; the saved quantity is not converted again.
        item.produtoFornecedor.reset();
        if (item.produto.base && item.produtoNotaFiscal)
            item.produtoFornecedor = ProdutoFornecedorRepositoryLocal::vinculoDaLinha(links, item.produto.base->id,
                                                                                      item.produtoNotaFiscal->unidadeTrib());
    }
}

// Prepares a product form from the line, with its description and, if it has one, its barcode.
// Nothing is stored here; the tax data is added when cadastrarProduto() registers the product.
ProdutoDto EntradaNotaFiscalCompraService::criarProdutoDaNota(const EntradaItemDto& item) const {
    ProdutoDto produto = ProdutoStoreFactory::novo()->toDto();
    if (!item.produtoNotaFiscal) return produto;
    produto.descricao = item.produtoNotaFiscal->descricao();
    const QString ean = item.produtoNotaFiscal->eanTrib();
    if (!ean.trimmed().isEmpty()) {
        // The barcode is bound to the id the new product already has, so both can be saved
        // together later.
        ProdCodBarrasDto codigo(ean, produto.base->id);
        codigo.base = entrada_nota_fiscal_compra_service::baseNova();
        produto.codigosBarras = {codigo};
    }
    return produto;
}

// Applies the factor like converter() but cuts to six decimals and not to the product's stock
// decimals, and leaves the item unchanged. A quantity of 2 with a factor of 6 gives 12; an item
// without a line gives 0.
double EntradaNotaFiscalCompraService::aplicarFatorConversao(const EntradaItemDto& item,
                                                             const ProdutoFornecedorDto& produtoFornecedor) const {
    const double qtd = item.produtoNotaFiscal ? item.produtoNotaFiscal->qtd() : 0;
    return DoubleExtension::truncateMillionths(qtd * produtoFornecedor.quantidadeProduto, 6);
}

ProdutoFornecedorDto EntradaNotaFiscalCompraService::montarProdutoFornecedor(const EntradaItemDto& item,
                                                                             const ProdutoDto& produto) const {
    ProdutoFornecedorDto link;
    link.base = entrada_nota_fiscal_compra_service::baseNova();
    // This comes before the line is dereferenced below on purpose: fatorConversao() throws when
    // the item has no line or its quantity is not above zero.
    link.quantidadeProduto = entrada_nota_fiscal_compra_service::fatorConversao(item);
    link.cpfCnpjFornecedor = item.produtoNotaFiscal->cpfCnpjFornecedor;
    link.idProduto = produto.base ? produto.base->id : QString();
    link.unidadeNota = item.produtoNotaFiscal->unidadeTrib();
    link.codigoProdutoFornecedor =
        entrada_nota_fiscal_compra_service::textoOuNulo(item.produtoNotaFiscal->codigoProduto());
    return link;
}

// Ties a registered product to the line and returns the product and link as they were stored. The
// product must have a base, because its id goes into the barcode and the request.
EntradaNotaFiscalCompraService::ProdutoVinculado EntradaNotaFiscalCompraService::vincularProduto(
    const EntradaItemDto& item, ProdutoDto produto, std::optional<ProdutoFornecedorDto> produtoFornecedor) const {
    const bool centralizada = BaseCentralizadaState::ativada();
    const QString ean = item.produtoNotaFiscal ? item.produtoNotaFiscal->eanTrib() : QString();
    std::optional<ProdCodBarrasDto> novoCodigo;
    // A barcode is created only if the line has a GTIN the product does not carry yet, so tying
    // the same product again adds no duplicate.
    if (!ean.trimmed().isEmpty() && std::none_of(produto.codigosBarras.cbegin(), produto.codigosBarras.cend(),
                                                 [&](const ProdCodBarrasDto& cb) { return cb.codigoBarra == ean; })) {
        novoCodigo = ProdCodBarrasDto(ean, produto.base->id);
        novoCodigo->base = entrada_nota_fiscal_compra_service::baseNova();
    }
    ProdutoFornecedorDto link;
    // A link passed in keeps its factor and takes only the supplier's code from this line. Without
    // one, a new link is made whose factor comes from the item's current quantity, and that throws
    // if the invoice quantity is not above zero.
    if (produtoFornecedor) {
        link = std::move(*produtoFornecedor);
        link.codigoProdutoFornecedor =
            item.produtoNotaFiscal
                ? entrada_nota_fiscal_compra_service::textoOuNulo(item.produtoNotaFiscal->codigoProduto())
                : QString();
    } else {
        link = montarProdutoFornecedor(item, produto);
    }
    // The remote call comes before any local write, so if it throws, the local tables stay as they
    // were. The records it returns replace the ones sent.
    if (centralizada) {
        IProdutoFornecedorSincService::Vinculo vinculo =
            sincServiceExigido(sinc_).vincularProdutoFornecedor(novoCodigo, produto.base->id, link);
        novoCodigo = std::move(vinculo.codigoBarras);
        link = std::move(vinculo.produtoFornecedor);
    }
    // Added only now, so that the product returned carries the barcode as the synchronization
    // service answered it.
    if (novoCodigo) produto.codigosBarras.append(*novoCodigo);
    // Barcode and link share one transaction, so a failure in the second does not leave the first
    // behind.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        if (novoCodigo) produtos_->salvarCodigoBarras(*novoCodigo, txn);
        // A link without a creation date is new and is inserted without a look-up. One with a date
        // may still be missing from the local table, so its row is checked before choosing an
        // update.
        if (link.base && !link.base->dataHoraCriado.isNull() && produtosFornecedor_->dataExists(link.base->id, &txn))
            produtosFornecedor_->updateInTransaction(link, txn, centralizada);
        else
            produtosFornecedor_->saveInTransaction(link, txn, centralizada);
    });
    return ProdutoVinculado{std::move(produto), std::move(link)};
}

// Undoes a tie: it removes the line's link and the product's barcode equal to the line's GTIN,
// also from the product passed in. The barcode goes whether or not it was added by a tie.
void EntradaNotaFiscalCompraService::desvincularProduto(const EntradaItemDto& item, ProdutoDto& produto) const {
    const QString ean = item.produtoNotaFiscal ? item.produtoNotaFiscal->eanTrib() : QString();
    std::optional<ProdCodBarrasDto> codigo;
    for (const ProdCodBarrasDto& cb : produto.codigosBarras) {
        if (cb.codigoBarra != ean) continue;
        // A copy is taken because the entry is removed from the list below, while its data is
        // still needed for the deletions.
        codigo = cb;
        break;
    }
    // With neither link nor barcode there is nothing to undo, and both the remote call and the
    // transaction are skipped.
    if (!item.produtoFornecedor && !codigo) return;
    if (codigo) {
        produto.codigosBarras.removeIf(
            [&](const ProdCodBarrasDto& cb) { return cb.base && codigo->base && cb.base->id == codigo->base->id; });
    }
    const QString idCodigo = codigo && codigo->base ? codigo->base->id : QString();
    const QString idLink =
        item.produtoFornecedor && item.produtoFornecedor->base ? item.produtoFornecedor->base->id : QString();
    if (BaseCentralizadaState::ativada())
        sincServiceExigido(sinc_).desvincularProdutoFornecedor(idCodigo, produto.base->id, idLink);
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        if (codigo) produtos_->deletarCodigosBarras({*codigo}, txn);
        if (item.produtoFornecedor) produtosFornecedor_->deleteInTransaction(*item.produtoFornecedor, txn);
    });
}

ProdutoFornecedorDto EntradaNotaFiscalCompraService::salvarFatorConversao(
    const EntradaItemDto& item, ProdutoFornecedorDto produtoFornecedor) const {
    // The factor passed in is discarded and derived again from the item's quantity: 0.05 in stock
    // for 0.58 on the invoice stores about 0.0862. A line quantity not above zero throws here,
    // before anything is written.
    produtoFornecedor.quantidadeProduto = entrada_nota_fiscal_compra_service::fatorConversao(item);
    const bool centralizada = BaseCentralizadaState::ativada();
    if (centralizada) {
        std::optional<ProdutoFornecedorDto> resposta = sincServiceExigido(sinc_).put(produtoFornecedor).record();
        // With the centralized database on, an answer without a record stops the method before the
        // local write, so the two sides do not drift apart.
        if (!resposta) throw AppException(QStringLiteral("Erro ao atualizar produto."));
        produtoFornecedor = std::move(*resposta);
    }
    // The link may exist remotely but not in the local table yet, so the row's presence decides
    // between update and insert.
    if (produtoFornecedor.base && produtosFornecedor_->dataExists(produtoFornecedor.base->id))
        produtosFornecedor_->update(produtoFornecedor, centralizada);
    else
        produtosFornecedor_->save(produtoFornecedor, centralizada);
    return produtoFornecedor;
}

// Registers a new product from the line together with its link, and returns the product as read
// back from the database. The tax fields of the product passed in are overwritten by those of the
// line.
EntradaNotaFiscalCompraService::ProdutoVinculado EntradaNotaFiscalCompraService::cadastrarProduto(const EntradaItemDto& item,
                                                                                                ProdutoDto produto) const {
    if (const std::optional<NotaFiscalCompraProdutoDto>& linha = item.produtoNotaFiscal) {
        produto.ncm = linha->ncm();
        produto.cest = linha->cest();
        produto.exTipi = linha->exTipi();
        produto.cClassTrib = linha->cClassTrib().value_or(QString());
        produto.pIbsUf = linha->pIbsUf();
        produto.pRedAliqIbsUf = linha->pRedAliqIbsUf();
        produto.pCbs = linha->pCbs();
        produto.pRedAliqCbs = linha->pRedAliqCbs();
    }
    // Goods imported by the supplier itself are foreign goods bought here; every other origin,
    // the CAMEX-listed ones among them, is domestic to this shop.
    const bool importadoPeloFornecedor = item.produtoNotaFiscal && item.produtoNotaFiscal->origemMercadoria() == 1;
    // Origin 1 on the invoice becomes 2 here; every other value, or an item without a line,
    // becomes 0.
    produto.origemMercadoria = OrigemMercadoriaDto::getByCodigo(importadoPeloFornecedor ? 2 : 0);
    // Built before the remote call, so a line whose quantity is not above zero is refused before
    // the product is registered anywhere.
    ProdutoFornecedorDto link = montarProdutoFornecedor(item, produto);
    const bool centralizada = BaseCentralizadaState::ativada();
    if (centralizada) {
        IProdutoFornecedorSincService::Cadastro cadastro = sincServiceExigido(sinc_).cadastrarProdutoFornecedor(produto, link);
        produto = std::move(cadastro.produto);
        link = std::move(cadastro.produtoFornecedor);
    }
    // Product and link are stored together or not at all, as a link alone would point to a product
    // that does not exist.
    SQFLiteHelper().getDb()->transaction([&](Transaction& txn) {
        produtos_->saveInTransaction(produto, txn, centralizada);
        produtosFornecedor_->saveInTransaction(link, txn, centralizada);
    });
    // Reading the product back gives the caller what was stored and not what was sent; a product
    // that cannot be found again is reported as an error.
    std::optional<ProdutoDto> lido = produto.base ? produtos_->getById(produto.base->id, true) : std::nullopt;
    if (!lido) throw AppException(QStringLiteral("Erro ao atualizar produto."));
    return ProdutoVinculado{std::move(*lido), std::move(link)};
}
