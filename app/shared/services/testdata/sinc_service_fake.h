#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <utility>

// The centralised base's side of an entity's exchange `I` of records `T` (post and put): it
// keeps what it was sent and answers each record stamped with the central server's time.
template <class I, class T>
class SincServiceFake : public I {
public:
    T post(const T& record) override { return guardar(QStringLiteral("POST"), record); }
    T put(const T& record) override { return guardar(QStringLiteral("PUT"), record); }

    static QDateTime horaDoServidor() { return QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC); }

    QList<std::pair<QString, T>> enviados;

private:
    T guardar(const QString& metodo, T record) {
        enviados << std::pair{metodo, record};
        record.base->dataHoraUltimaAlteracao = horaDoServidor();
        return record;
    }
};
