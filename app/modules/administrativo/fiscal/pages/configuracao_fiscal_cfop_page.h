#pragma once

#include <QWidget>

// "CFOP": the default CFOPs the fiscal documents take by the kind of operation. The table is
// fixed, so the page shows it for reference and edits nothing.
class ConfiguracaoFiscalCfopPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfiguracaoFiscalCfopPage(QWidget* parent = nullptr);
};
