#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/fiscal/controllers/configuracao_fiscal_saida_controller.h"

class BuscaWidget;
class CampoPercentualWidget;
class ScaffoldForm;
class TextFormFieldWidget;

// "Configuração fiscal padrão": CSOSN and CST picked from their tables, the effective ICMS
// values only for CSOSN 500, and the IBS/CBS classification and rates; the fields are made
// once the stored rules are read.
class ConfiguracaoFiscalSaidaPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfiguracaoFiscalSaidaPage(std::shared_ptr<ConfiguracaoFiscalSaidaController> controller,
                                         QWidget* parent = nullptr);

    ScaffoldForm* scaffold() const { return scaffold_; }

private:
    void montar(QWidget* holder);
    QCoro::Task<> escolherCsosn();
    QCoro::Task<> escolherCst();
    void refresh();

    std::shared_ptr<ConfiguracaoFiscalSaidaController> controller_;
    ScaffoldForm* scaffold_;
    BuscaWidget* csosn_ = nullptr;
    BuscaWidget* cst_ = nullptr;
    QWidget* efetivos_ = nullptr;
};
