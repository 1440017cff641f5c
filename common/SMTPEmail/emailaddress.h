// A mailbox: display name and address. Plain value holder; the message writes it (and strips or
// encodes whatever could not stand in a header line there).
#pragma once

#include <QObject>
#include <QString>

class EmailAddress : public QObject {
    Q_OBJECT
public:
    EmailAddress(const QString& address = QString(), const QString& name = QString(),
                 QObject* parent = nullptr);
    ~EmailAddress() override;

    QString getName() const { return m_name; }
    QString getAddress() const { return m_address; }
    void setName(const QString& name) { m_name = name; }
    void setAddress(const QString& address) { m_address = address; }

private:
    QString m_address;
    QString m_name;
};
