#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// One static PIX charge: its QR code, "Pix Copia e Cola" (the code onto the clipboard, then
// "Código copiado!" for 2 seconds) and "Imprimir QR Code" (printed on a worker; a failure shows
// in the error dialog).
class QrCodePixWidget : public QWidget {
    Q_OBJECT
public:
    // Prints the code: payload, number of pages, this page (from 1), the amount as money.
    using Imprimir = std::function<void(const QString& payload, int total, int pagina, const QString& valor)>;

    QrCodePixWidget(QString payload, int total, int pagina, QString valor, Imprimir imprimir,
                    QWidget* parent = nullptr);

    const QString& payload() const { return payload_; }

private:
    void copiar();
    void imprimir();

    QString payload_;
    int total_;
    int pagina_;
    QString valor_;
    Imprimir imprimir_;
    QPushButton* copiar_;
    QLabel* copiado_;
};
