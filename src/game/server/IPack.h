#pragma once

// The mark a codec may carry. A codec is any class of static members with
// send operations and a static `recvData(int type, rt::ByteArray& payload)`;
// the registry in PackConfig holds that function, so nothing ever asks
// whether a class derives from IPack. Codecs that declare it do so only to
// say, in their own header, what they are.
class IPack {
protected:
    IPack() = default;
    ~IPack() = default;
};
