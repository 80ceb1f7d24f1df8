// The mails the game hands the package: kept in the order they came and
// told in the play log with their sender, title and body, as the mail list
// would show them.
#include "ZK_GUIController.h"

#include "PlayLog.h"
#include "data/MailRecord.h"

#include <algorithm>
#include <cstring>

namespace
{
// A UTF-16 field of the record, up to its first zero or its end.
FString FieldText(const void* Field, INT Chars)
{
    TCHAR Buffer[MailStructType::BODY_CHARS + 1]{};
    std::memcpy(Buffer, Field, std::min<INT>(Chars, MailStructType::BODY_CHARS) * sizeof(TCHAR));
    return FString(Buffer);
}

INT StoreMail(UZK_GUIController& GUI, const MailStructType* Mail)
{
    if (!Mail)
        return 0;
    FGUIStoredMail Stored;
    Stored.Sender = FieldText(Mail->Sender, MailStructType::SENDER_CHARS);
    Stored.Title = FieldText(Mail->Title, MailStructType::TITLE_CHARS);
    Stored.Body = FieldText(Mail->Body, MailStructType::BODY_CHARS);
    Stored.BodyLength = Mail->BodyBytes;
    FPlayLog::Get().Line(FString(TEXT("mail stored: from ")) + FPlayLog::Quoted(Stored.Sender) +
                         TEXT(" title ") + FPlayLog::Quoted(Stored.Title) + TEXT(" body ") +
                         FPlayLog::Quoted(Stored.Body));
    GUI.StoredMails.AddItem(Stored);
    return 1;
}
} // namespace

INT UZK_GUIController::MailToFile(MailStructType* Mail)
{
    return StoreMail(*this, Mail);
}

INT UZK_GUIController::MailToFileA(MailStructType* Mail)
{
    return StoreMail(*this, Mail);
}
