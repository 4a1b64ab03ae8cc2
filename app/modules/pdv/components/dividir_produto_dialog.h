#pragma once

#include <QCoroTask>
#include <optional>

class QWidget;

// "Dividir produto": into how many shares (1 to 100) a line is split among people.
class DividirProdutoDialog {
public:
    // The number of shares, none when cancelled. A start not above 0 starts at 1.
    static QCoro::Task<std::optional<int>> show(QWidget* context, int quantidadeAtual);
};
