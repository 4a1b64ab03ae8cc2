#pragma once

#include <QHash>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "app/shared/sqflite/batch.h"

class SqlRowCursor;

// Where the full load's columns sit in its rows, found on the first row. A joined row repeats
// every column of the sale and of each child it meets; a child's reader gets a row of the
// columns of its own joined tables only, built when the child first appears, instead of a map of
// every column of every joined row, and a line is read off the row by position.
class VendaFullLoadColunas {
public:
    explicit VendaFullLoadColunas(const SqlRowCursor& row);
    // The positions for the columns of this row's statement, found once per thread for each set
    // of column names: a read of one sale walked every one of its hundreds of names again.
    static std::shared_ptr<const VendaFullLoadColunas> de(const SqlRowCursor& row);

    // The sale's own columns and the load's computed ones: every column that no joined table
    // of VendaFullLoad::fontes() names.
    SqlRow venda(const SqlRowCursor& row) const;
    // The columns of the joined tables named so in VendaFullLoad::fontes(), and the sale-level
    // columns in `extras`.
    SqlRow fontes(const SqlRowCursor& row, std::initializer_list<const char*> nomes,
                  std::initializer_list<const char*> extras = {}) const;
    int posicao(const char* nome) const;
    // Where a column of the joined table `nome` sits, by its name in that table; -1 without it.
    int posicao(const char* nome, const QString& coluna) const;

private:
    using Colunas = std::vector<std::pair<QString, int>>;
    static void copiar(const SqlRowCursor& row, const Colunas& colunas, SqlRow& destino);

    Colunas venda_;
    QHash<QString, Colunas> porFonte_;
    // The same columns under their own names.
    QHash<QString, Colunas> proprias_;
    QHash<QString, int> posicoes_;
};
