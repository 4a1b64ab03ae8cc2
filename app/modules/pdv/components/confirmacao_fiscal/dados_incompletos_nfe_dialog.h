#pragma once

#include <QCoroTask>

class QWidget;

// "Dados incompletos": the NF-e's recipient lacks its CPF/CNPJ or a complete address. Its one
// button "EDITAR" answers true; closing it otherwise answers false, which every caller takes
// as the operator backing out of the document.
class DadosIncompletosNFeDialog {
public:
    static QCoro::Task<bool> show(QWidget* context);
};
