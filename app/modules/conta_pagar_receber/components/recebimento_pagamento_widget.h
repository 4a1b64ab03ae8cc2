#pragma once

#include <QDate>
#include <QWidget>
#include <memory>

class RecebimentoPagamentoStore;

// One open instalment as a row: its number, a red "Vencido" tag once its due date and grace days
// have passed, the due date, the issue date (when asked) and, at the right, its net amount.
class RecebimentoPagamentoWidget : public QWidget {
    Q_OBJECT
public:
    RecebimentoPagamentoWidget(const RecebimentoPagamentoStore& recebimento, bool exibirEmissao, QDate hoje,
                               QWidget* parent = nullptr);
};
