#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/estoque/submodules/entrada/dtos/estoque_finalizacao_entrada_dto.h"
#include "app/modules/estoque/submodules/entrada/stores/entrada_store.h"
#include "app/modules/estoque/submodules/entrada/submodules/entrada_nota_fiscal_compra/services/entrada_nota_fiscal_compra_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/services/nota_fiscal_compra_service.h"
#include "app/shared/stores/observable_store.h"

// The stock entry of one purchase invoice while its lines are tied to products: the entry
// built from the invoice, the line the product panel shows, whether that panel holds unsaved
// changes, and the step to cost management once every line is tied and has a quantity. Lives
// as long as its page.
class ProdutosNotaFiscalController : public ObservableStore {
    Q_OBJECT
public:
    // Opens cost management on the entry; answers the finished entry, or none when the
    // operator left it without finishing.
    using AbrirGerenciaCustos =
        std::function<QCoro::Task<std::optional<EstoqueFinalizacaoEntradaDto>>(std::shared_ptr<EntradaStore> entrada)>;

    ProdutosNotaFiscalController(std::shared_ptr<EntradaNotaFiscalCompraService> service,
                                 std::shared_ptr<NotaFiscalCompraService> notasFiscais, AbrirGerenciaCustos abrirGerenciaCustos,
                                 QObject* parent = nullptr);

    // Replaced as a whole by load, with entradaChanged.
    const std::shared_ptr<EntradaStore>& entrada() const { return entrada_; }
    bool loading() const { return loading_; }
    bool editandoProduto() const { return editandoProduto_; }
    const std::shared_ptr<EntradaItemStore>& entradaItemSelected() const { return entradaItemSelected_; }

    void setLoading(bool loading) { set(loading_, loading); }
    void setEditandoProduto(bool editando) { set(editandoProduto_, editando); }
    void setEntradaItemSelected(std::shared_ptr<EntradaItemStore> item) { set(entradaItemSelected_, std::move(item)); }

    // Builds the entry of the invoice (its saved entry, if any, with the invoice's lines) off
    // the interface thread. "Nota fiscal não encontrada." when no invoice has that id, deleted
    // ones included. No longer loading afterwards, also after a failure, which passes on and
    // leaves the entry as it was.
    QCoro::Task<> load(QString idNotaFiscal);
    // What load builds, read where it is called: the invoice's saved entry, if any, with the
    // invoice's lines.
    static EntradaDto montarEntrada(const EntradaNotaFiscalCompraService& service,
                                    const NotaFiscalCompraService& notasFiscais, const QString& idNotaFiscal);

    // Deletes the entry's invoice with its saved entry, whose stock movements are undone.
    // Blocks on the database (and the network while the centralised base is active): run it
    // off the interface thread.
    void excluirNotaFiscal() const;
    // Writes the invoice's XML, exactly as stored, to "<chave>.xml" in a folder of its own
    // inside the application's temporary folder and answers the file's path; "XML não
    // encontrado." when the invoice has none. Blocks on the disk: run it off the interface
    // thread.
    QString compartilharXML() const;
    // The text the shared file goes with.
    QString tituloCompartilhamento() const;

    // The lines sharing the item's barcode take its product and link, each its own line's
    // quantity converted by that link (its invoice quantity without one); their costs stay.
    void updateEntradaItens(const EntradaItemStore& item);

    // Hands the entry to cost management once every line is tied ("Cadastre ou vincule todos
    // os produtos para continuar.") and has a quantity above zero (the lines without are
    // named); answers what cost management answered.
    QCoro::Task<std::optional<EstoqueFinalizacaoEntradaDto>> gerenciaCustos();

    // Every observable by name, one per line.
    QString toString() const;

signals:
    void entradaChanged();

private:
    std::shared_ptr<EntradaNotaFiscalCompraService> service_;
    std::shared_ptr<NotaFiscalCompraService> notasFiscais_;
    AbrirGerenciaCustos abrirGerenciaCustos_;
    std::shared_ptr<EntradaStore> entrada_;
    bool loading_ = true;
    bool editandoProduto_ = false;
    std::shared_ptr<EntradaItemStore> entradaItemSelected_;
};
