/*
 * Turns a sale into a flat list of rows and keeps a view in step with it. linhasDe builds the
 * whole list from the sale, setVenda loads it and subscribes to the sale's changed signal, and
 * atualizar rebuilds it on each signal and compares it with linhas_ to choose the smallest
 * notification. The rows share ownership of their stores, so a row stays readable until the list
 * is replaced.
 */
#include "app/modules/pdv/components/resumo_venda_model.h"

#include <QSet>

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"

ResumoVendaModel::ResumoVendaModel(QObject* parent) : QAbstractListModel(parent) {}

QList<ResumoVendaModel::Linha> ResumoVendaModel::linhasDe(const VendaStore& venda, bool autoatendimento) {
    QList<Linha> recebimentos;
    for (const auto& r : venda.recebimentos()) {
        // A receipt with a deletion time is left out; returned items below get no such test.
        if (r->base.dataHoraDeletado.isValid()) continue;
        Linha l;
        l.tipo = Linha::Tipo::recebimento;
        l.recebimento = r;
        recebimentos << l;
    }
    QList<Linha> devolvidos;
    for (const auto& d : venda.itensDevolvidos()) {
        Linha l;
        l.tipo = Linha::Tipo::devolvido;
        l.devolvido = d;
        devolvidos << l;
    }
    QList<Linha> itens;
    QSet<QString> composicoes;
    for (const auto& item : venda.itens()) {
        if (item->base().dataHoraDeletado.isValid()) continue;
        if (item->composicao) {
            const QString& id = item->composicao->base.id;
            // The first member seen stands for the whole composition. Items A, B and C of
            // composition 7, then D, give the rows A, B, D. A member whose composition has an
            // empty id gets no row.
            if (id.isEmpty() || composicoes.contains(id)) continue;
            composicoes.insert(id);
        }
        Linha l;
        l.tipo = Linha::Tipo::item;
        l.item = item;
        itens << l;
    }
    QList<Linha> linhas;
    const auto comTitulo = [&](const QString& titulo, const QList<Linha>& grupo) {
        // A group without rows gets no heading either.
        if (grupo.isEmpty()) return;
        if (!autoatendimento) {
            // A new Linha is already of type titulo, so the text is all it needs.
            Linha t;
            t.titulo = titulo;
            linhas << t;
        }
        linhas += grupo;
    };
    comTitulo(QStringLiteral("Recebimentos"), recebimentos);
    comTitulo(QStringLiteral("Itens devolvidos"), devolvidos);
    comTitulo(QStringLiteral("Itens vendidos"), itens);
    return linhas;
}

void ResumoVendaModel::setVenda(std::shared_ptr<VendaStore> venda, bool autoatendimento) {
    if (venda == venda_ && autoatendimento == autoatendimento_) return;
    // The old sale must be let go before venda_ changes, otherwise its signals would still reach
    // atualizar. With no connection yet, this does nothing.
    disconnect(observacao_);
    beginResetModel();
    venda_ = std::move(venda);
    autoatendimento_ = autoatendimento;
    linhas_ = venda_ ? linhasDe(*venda_, autoatendimento_) : QList<Linha>();
    endResetModel();
    if (venda_) observacao_ = connect(venda_.get(), &ObservableStore::changed, this, &ResumoVendaModel::atualizar);
}

void ResumoVendaModel::atualizar() {
    // venda_ is used without a null test: the connection that leads here is made only for a
    // non-null sale and dropped before another takes its place.
    QList<Linha> novas = linhasDe(*venda_, autoatendimento_);
    // Rows compare by type, heading and store pointer, not by content. A new quantity in the same
    // store therefore counts as equal, and the redraw below is what shows it.
    if (novas == linhas_) {
        if (!linhas_.isEmpty()) emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    // Lines added at the end (the usual change at the counter) keep every row before them;
    // a heading that comes with the first line is part of the new rows.
    const qsizetype antigas = linhas_.size();
    // The size test comes first because std::equal reads as many elements from novas as linhas_
    // has. With rows [heading, A] and new rows [heading, A, B], row 2 is inserted. A first receipt
    // goes ahead of the items, so the prefix differs and the model resets.
    if (novas.size() > antigas && std::equal(linhas_.cbegin(), linhas_.cend(), novas.cbegin())) {
        beginInsertRows({}, static_cast<int>(antigas), static_cast<int>(novas.size() - 1));
        linhas_ = std::move(novas);
        endInsertRows();
        // The earlier rows may have changed in the same signal, so they are redrawn too.
        if (antigas > 0) emit dataChanged(index(0), index(static_cast<int>(antigas) - 1));
        emit linhasAdicionadas();
        return;
    }
    beginResetModel();
    linhas_ = std::move(novas);
    endResetModel();
}

int ResumoVendaModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

QVariant ResumoVendaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= linhas_.size()) return {};
    const Linha& l = linhas_[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (l.tipo) {
            case Linha::Tipo::titulo:
                return l.titulo;
            case Linha::Tipo::recebimento:
                return l.recebimento->contaPagarReceber.documento;
            case Linha::Tipo::devolvido:
                return l.devolvido->descricao;
            case Linha::Tipo::item:
                return l.item->composicao ? l.item->composicao->descricao : l.item->descricao();
        }
    }
    return {};
}
