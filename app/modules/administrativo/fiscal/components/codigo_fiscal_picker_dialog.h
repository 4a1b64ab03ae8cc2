#pragma once

#include <QCoroTask>

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Picks one row of a fixed code table (CSOSN, CST): the rows' display texts in a list under
// the title; a tap chooses. Gives the index chosen, none when closed without a choice.
class CodigoFiscalPickerDialog {
public:
    static QCoro::Task<std::optional<int>> show(QWidget* context, QString titulo, QStringList linhas);
};
