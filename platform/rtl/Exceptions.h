// Exceptions of the runtime library. Every exception the system raises derives from Exception and
// carries its message text exactly.
#pragma once
#include <exception>

#include "platform/rtl/Object.h"

class Exception : public TObject, public std::exception {
public:
    explicit Exception(String Msg) : FMessage(std::move(Msg)) {}

    const String& Message() const { return FMessage; }
    void SetMessage(const String& Value) { FMessage = Value; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    String FMessage;
};

#define SHIPWRIGHT_EXCEPTION(Name, Base)      \
    class Name : public Base {                \
    public:                                   \
        using Base::Base;                     \
    };

SHIPWRIGHT_EXCEPTION(EAbort, Exception)
SHIPWRIGHT_EXCEPTION(EConvertError, Exception)
SHIPWRIGHT_EXCEPTION(EInvalidOp, Exception)
SHIPWRIGHT_EXCEPTION(EInOutError, Exception)
SHIPWRIGHT_EXCEPTION(EAssertionFailed, Exception)
SHIPWRIGHT_EXCEPTION(EInvalidOperation, Exception)
SHIPWRIGHT_EXCEPTION(EInvalidPointer, Exception)
SHIPWRIGHT_EXCEPTION(EOutOfMemory, Exception)
SHIPWRIGHT_EXCEPTION(EArgumentException, Exception)
SHIPWRIGHT_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
SHIPWRIGHT_EXCEPTION(EListError, Exception)
SHIPWRIGHT_EXCEPTION(EStringListError, Exception)
SHIPWRIGHT_EXCEPTION(EStreamError, Exception)
SHIPWRIGHT_EXCEPTION(EFileStreamError, EStreamError)
SHIPWRIGHT_EXCEPTION(EFCreateError, EFileStreamError)
SHIPWRIGHT_EXCEPTION(EFOpenError, EFileStreamError)
SHIPWRIGHT_EXCEPTION(EReadError, EStreamError)
SHIPWRIGHT_EXCEPTION(EWriteError, EStreamError)
SHIPWRIGHT_EXCEPTION(EResNotFound, Exception)
SHIPWRIGHT_EXCEPTION(EIniFileException, Exception)
SHIPWRIGHT_EXCEPTION(EThread, Exception)
SHIPWRIGHT_EXCEPTION(EComponentError, Exception)

#undef SHIPWRIGHT_EXCEPTION

// A failed system call, with the system's error code.
class EOSError : public Exception {
public:
    explicit EOSError(String Msg, Cardinal ErrorCode = 0)
        : Exception(std::move(Msg)), FErrorCode(ErrorCode) {}

    Cardinal ErrorCode() const { return FErrorCode; }
    void SetErrorCode(Cardinal Value) { FErrorCode = Value; }

private:
    Cardinal FErrorCode = 0;
};

// Raises EAbort with no message: the platform's silent exception.
[[noreturn]] void Abort();
