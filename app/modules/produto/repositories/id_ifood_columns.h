#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class DatabaseExecutor;

// The marketplace id columns of the catalogue's tables: set by the menu synchronisation,
// cleared by its clean-ups. Table and column names come from code; values are bound.
namespace IdIFoodColumns {

// How a write of one row treats a row that is not there.
enum class LinhaAusente { falha, ignorada };

// Sets the column of one row, stamping its last change when asked. A missing row fails with
// "Nenhum registro atualizado." unless it is to be ignored; database failures reach the
// caller translated, naming the table and the id.
void update(DatabaseExecutor& db, const QString& table, const QString& column, const QString& id, const QString& idIFood,
            bool carimbarAlteracao, LinhaAusente linhaAusente);
// Clears the column of the listed rows (one bound argument per id), of every row without a
// list, deleted rows included; the last-change time stays. Failures are translated as deletes.
void clear(DatabaseExecutor& db, const QString& table, const QString& column,
           const std::optional<QStringList>& ids = std::nullopt);

}  // namespace IdIFoodColumns
