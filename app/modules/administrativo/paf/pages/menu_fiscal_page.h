#pragma once

#include <QWidget>

// "Menu fiscal": the five entries of the PAF-NFC-e rules, each opening its dialog.
class MenuFiscalPage : public QWidget {
    Q_OBJECT
public:
    explicit MenuFiscalPage(QWidget* parent = nullptr);

    void identificacaoPaf();
    void registroPaf();
    void vendasIdentificadasPeloCpfCnpj();
    void mesasAbertas();
    void transferenciaEntreMesas();
};
