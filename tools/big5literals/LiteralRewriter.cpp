#include "LiteralRewriter.h"

#include "Big5Codec.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace Big5Literals
{
namespace
{
bool IsIdentChar(unsigned char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' ||
           C == '$' || C >= 0x80;
}
bool IsIdentStart(unsigned char C)
{
    return IsIdentChar(C) && !(C >= '0' && C <= '9');
}
bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}
bool IsHexDigit(char C)
{
    return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}
bool IsOctalDigit(char C)
{
    return C >= '0' && C <= '7';
}
int HexValue(char C)
{
    return IsDigit(C) ? C - '0' : (C | 0x20) - 'a' + 10;
}
bool IsBlank(char C)
{
    return C == ' ' || C == '\t' || C == '\r' || C == '\f' || C == '\v';
}

// One literal token as it stands in the source.
struct FLiteral
{
    std::string Prefix; // "", "u8", "u", "U" or "L" (without the R)
    bool bRaw = false;
    bool bChar = false;
    std::string Delimiter; // of a raw string
    std::string Body;      // between the quotes (between the parentheses when raw)
    std::string Suffix;    // a user-defined literal's suffix
    std::string Text;      // the whole token
    int Line = 0;

    bool IsNarrow() const { return Prefix.empty(); }
};

// The escape that writes one byte: hex for strings, octal for characters.
std::string ByteEscape(unsigned char B, bool bOctal)
{
    char Buffer[8];
    std::snprintf(Buffer, sizeof(Buffer), bOctal ? "\\%03o" : "\\x%02X", B);
    return Buffer;
}

std::string Big5Of(const std::string& Utf8, int Line)
{
    std::string Big5;
    if (!Utf8ToBig5(Utf8, Big5))
        throw FRewriteError(Line, "a character of \"" + Utf8 + "\" has no Big5 form");
    return Big5;
}

// The body of a narrow string or character literal with its characters
// outside ASCII as escapes: hex escapes in strings, except that where a hex
// digit follows, the last byte is written as a three-digit octal escape,
// which ends by itself; octal escapes throughout in character literals.
std::string EscapeBody(const std::string& Body, int Line, bool bOctal)
{
    std::string Out;
    // Where the last escape this function wrote begins, and its byte, while
    // it is the last thing written.
    size_t OwnHexAt = std::string::npos;
    unsigned char OwnHexByte = 0;
    auto Emit = [&](const std::string& Big5)
    {
        for (unsigned char B : Big5)
        {
            OwnHexAt = Out.size();
            OwnHexByte = B;
            Out += ByteEscape(B, bOctal);
        }
        if (bOctal)
            OwnHexAt = std::string::npos;
    };
    for (size_t i = 0; i < Body.size();)
    {
        const unsigned char C = Body[i];
        if (C >= 0x80)
        {
            size_t End = i;
            while (End < Body.size() && static_cast<unsigned char>(Body[End]) >= 0x80)
                End++;
            Emit(Big5Of(Body.substr(i, End - i), Line));
            i = End;
            continue;
        }
        if (C == '\\' && i + 1 < Body.size())
        {
            const char Kind = Body[i + 1];
            size_t End = i + 2;
            if (Kind == 'u' || Kind == 'U')
            {
                const size_t Digits = Kind == 'u' ? 4 : 8;
                unsigned long Code = 0;
                size_t k = 0;
                for (; k < Digits && End + k < Body.size() && IsHexDigit(Body[End + k]); k++)
                    Code = Code * 16 + HexValue(Body[End + k]);
                End += k;
                if (k == Digits && Code >= 0x80)
                {
                    Emit(Big5Of(CodePointToUtf8(Code), Line));
                    i = End;
                    continue;
                }
            }
            else if (Kind == 'x')
            {
                while (End < Body.size() && IsHexDigit(Body[End]))
                    End++;
            }
            else if (IsOctalDigit(Kind))
            {
                while (End < Body.size() && End < i + 4 && IsOctalDigit(Body[End]))
                    End++;
            }
            Out += Body.substr(i, End - i);
            OwnHexAt = std::string::npos;
            i = End;
            continue;
        }
        if (OwnHexAt != std::string::npos && IsHexDigit(static_cast<char>(C)))
            Out.replace(OwnHexAt, std::string::npos, ByteEscape(OwnHexByte, true));
        OwnHexAt = std::string::npos;
        Out += static_cast<char>(C);
        i++;
    }
    return Out;
}

bool HasNonAscii(const std::string& S)
{
    for (unsigned char C : S)
        if (C >= 0x80)
            return true;
    return false;
}

// A narrow literal written with escapes; the token itself when there is
// nothing to escape.
std::string EscapeLiteral(const FLiteral& L)
{
    if (!L.bRaw)
    {
        const char Quote = L.bChar ? '\'' : '"';
        const std::string Body = EscapeBody(L.Body, L.Line, L.bChar);
        return std::string(1, Quote) + Body + Quote + L.Suffix;
    }
    if (!HasNonAscii(L.Body))
        return L.Text;
    // Runs of ASCII stay raw; each run of other characters becomes an ordinary
    // literal of escapes between them. The suffix goes on the last piece.
    std::vector<std::string> Pieces;
    for (size_t i = 0; i < L.Body.size();)
    {
        const bool bWide = static_cast<unsigned char>(L.Body[i]) >= 0x80;
        size_t End = i;
        while (End < L.Body.size() && (static_cast<unsigned char>(L.Body[End]) >= 0x80) == bWide)
            End++;
        const std::string Run = L.Body.substr(i, End - i);
        Pieces.push_back(bWide ? "\"" + EscapeBody(Run, L.Line, false) + "\""
                               : "R\"" + L.Delimiter + "(" + Run + ")" + L.Delimiter + "\"");
        i = End;
    }
    std::string Out;
    for (size_t k = 0; k < Pieces.size(); k++)
        Out += (k ? " " : "") + Pieces[k];
    return Out + L.Suffix;
}

class FRewriter
{
public:
    explicit FRewriter(const std::string& InSource) : In(InSource) {}

    std::string Run()
    {
        while (Pos < In.size())
            Step();
        return Out;
    }

private:
    char At(size_t P) const { return P < In.size() ? In[P] : '\0'; }

    // Copies In[Pos, End) and counts its lines.
    void CopyTo(size_t End)
    {
        for (; Pos < End; Pos++)
        {
            if (In[Pos] == '\n')
                Line++;
            Out += In[Pos];
        }
    }

    void Step()
    {
        const char C = In[Pos];
        if (C == '\n')
        {
            CopyTo(Pos + 1);
            bLineStart = true;
            return;
        }
        if (IsBlank(C))
        {
            CopyTo(Pos + 1);
            return;
        }
        if (C == '/' && (At(Pos + 1) == '/' || At(Pos + 1) == '*'))
        {
            CopyTo(CommentEnd(Pos));
            return;
        }
        const bool bWasLineStart = bLineStart;
        bLineStart = false;
        const bool bTextCall = bAfterText;
        bAfterText = false;
        if (C == '#' && bWasLineStart)
            Directive();
        else if (IsIdentStart(static_cast<unsigned char>(C)))
            Identifier();
        else if (IsDigit(C) || (C == '.' && IsDigit(At(Pos + 1))))
            Number();
        else if (C == '"' || C == '\'')
            Literals("");
        else
        {
            if (C == '(')
            {
                Depth++;
                if (bTextCall && TextDepth < 0)
                    TextDepth = Depth;
            }
            else if (C == ')')
            {
                if (Depth == TextDepth)
                    TextDepth = -1;
                Depth--;
            }
            CopyTo(Pos + 1);
        }
    }

    // The end of the comment at P (its last line break stays outside).
    size_t CommentEnd(size_t P) const
    {
        if (In[P + 1] == '*')
        {
            const size_t Close = In.find("*/", P + 2);
            return Close == std::string::npos ? In.size() : Close + 2;
        }
        size_t E = P + 2;
        // A line comment ending in a backslash goes on to the next line.
        while (E < In.size() && (In[E] != '\n' || In[E - 1] == '\\'))
            E++;
        return E;
    }

    // The end of the logical line from P (backslash continuations included).
    size_t LineEnd(size_t P) const
    {
        while (P < In.size() && (In[P] != '\n' || In[P - 1] == '\\'))
            P++;
        return P;
    }

    // Directives whose quoted words are paths or messages, not literals, are
    // copied whole; the others are read as code.
    void Directive()
    {
        static const std::set<std::string> Verbatim = {"include", "include_next", "import", "error",
                                                       "warning", "pragma",       "line"};
        size_t P = Pos + 1;
        while (IsBlank(At(P)))
            P++;
        size_t E = P;
        while (E < In.size() && IsIdentChar(static_cast<unsigned char>(In[E])))
            E++;
        CopyTo(Verbatim.count(In.substr(P, E - P)) ? LineEnd(E) : Pos + 1);
    }

    void Identifier()
    {
        static const std::set<std::string> StringPrefixes = {"R",  "u8", "u",   "U", "L",
                                                             "uR", "UR", "u8R", "LR"};
        static const std::set<std::string> CharPrefixes = {"u8", "u", "U", "L"};
        size_t E = Pos;
        while (E < In.size() && IsIdentChar(static_cast<unsigned char>(In[E])))
            E++;
        const std::string Name = In.substr(Pos, E - Pos);
        if ((At(E) == '"' && StringPrefixes.count(Name)) || (At(E) == '\'' && CharPrefixes.count(Name)))
        {
            Literals(Name);
            return;
        }
        CopyTo(E);
        bAfterText = Name == "TEXT";
    }

    // A preprocessing number, digit separators and exponent signs included.
    void Number()
    {
        size_t E = Pos + 1;
        while (E < In.size())
        {
            const char C = In[E];
            if (IsIdentChar(static_cast<unsigned char>(C)) || C == '.')
                E++;
            else if (C == '\'' && IsIdentChar(static_cast<unsigned char>(At(E + 1))))
                E += 2;
            else if ((C == '+' || C == '-') && std::string("eEpP").find(In[E - 1]) != std::string::npos)
                E++;
            else
                break;
        }
        CopyTo(E);
    }

    // Reads the literal at P whose encoding prefix (R aside) is Prefix;
    // returns the position after it.
    size_t ReadLiteral(size_t P, std::string Prefix, FLiteral& L) const
    {
        const size_t Start = P - Prefix.size();
        L.Line = Line;
        for (size_t k = Pos; k < Start; k++)
            L.Line += In[k] == '\n';
        if (!Prefix.empty() && Prefix.back() == 'R')
        {
            L.bRaw = true;
            Prefix.pop_back();
        }
        L.Prefix = Prefix;
        L.bChar = In[P] == '\'';
        if (L.bRaw)
        {
            const size_t Open = std::min(In.find('(', P + 1), In.size());
            L.Delimiter = In.substr(P + 1, Open - P - 1);
            const std::string Close = ")" + L.Delimiter + "\"";
            const size_t End = In.find(Close, Open);
            const size_t BodyEnd = End == std::string::npos ? In.size() : End;
            L.Body = Open < BodyEnd ? In.substr(Open + 1, BodyEnd - Open - 1) : std::string();
            P = End == std::string::npos ? In.size() : End + Close.size();
        }
        else
        {
            const char Quote = In[P];
            size_t E = P + 1;
            while (E < In.size() && In[E] != Quote && In[E] != '\n')
                E += In[E] == '\\' ? 2 : 1;
            E = std::min(E, In.size());
            L.Body = In.substr(P + 1, E - P - 1);
            P = E < In.size() && In[E] == Quote ? E + 1 : E;
        }
        const size_t SuffixStart = P;
        while (P < In.size() && IsIdentChar(static_cast<unsigned char>(In[P])))
            P++;
        L.Suffix = In.substr(SuffixStart, P - SuffixStart);
        L.Text = In.substr(Start, P - Start);
        return P;
    }

    // Where the string literal that follows P (across blanks and comments)
    // begins, with its prefix; npos when the next token is something else.
    size_t NextStringLiteral(size_t P, std::string& Prefix) const
    {
        while (P < In.size())
        {
            if (IsBlank(In[P]) || In[P] == '\n')
                P++;
            else if (In[P] == '/' && (At(P + 1) == '/' || At(P + 1) == '*'))
                P = CommentEnd(P);
            else
                break;
        }
        size_t E = P;
        while (E < In.size() && IsIdentChar(static_cast<unsigned char>(In[E])))
            E++;
        static const std::set<std::string> Prefixes = {"", "R", "u8", "u", "U", "L", "uR", "UR", "u8R", "LR"};
        Prefix = In.substr(P, E - P);
        return At(E) == '"' && Prefixes.count(Prefix) ? E : std::string::npos;
    }

    // A literal, and for a string every string literal concatenated to it:
    // the whole sequence is narrow only when none of them has a prefix.
    void Literals(const std::string& FirstPrefix)
    {
        std::vector<FLiteral> Sequence(1);
        std::vector<std::string> Gaps;
        size_t P = ReadLiteral(Pos + FirstPrefix.size(), FirstPrefix, Sequence[0]);
        bool bNarrow = Sequence[0].IsNarrow();
        if (!Sequence[0].bChar)
        {
            std::string Prefix;
            for (size_t Next; (Next = NextStringLiteral(P, Prefix)) != std::string::npos;)
            {
                const size_t Start = Next - Prefix.size();
                Gaps.push_back(In.substr(P, Start - P));
                Sequence.emplace_back();
                P = ReadLiteral(Next, Prefix, Sequence.back());
                bNarrow = bNarrow && Sequence.back().IsNarrow();
            }
        }
        const bool bRewrite = bNarrow && TextDepth < 0;
        const size_t End = P;
        for (char C : In.substr(Pos, End - Pos))
            Line += C == '\n';
        for (size_t k = 0; k < Sequence.size(); k++)
        {
            if (k)
                Out += Gaps[k - 1];
            Out += bRewrite ? EscapeLiteral(Sequence[k]) : Sequence[k].Text;
        }
        Pos = End;
    }

    const std::string& In;
    std::string Out;
    size_t Pos = 0;
    int Line = 1;
    bool bLineStart = true;
    bool bAfterText = false; // the last token was the identifier TEXT
    int Depth = 0;           // of parentheses
    int TextDepth = -1;      // the depth of the open TEXT( ... ), or -1
};
} // namespace

std::string RewriteSource(const std::string& Source)
{
    return FRewriter(Source).Run();
}
} // namespace Big5Literals
