// End-to-end tests of the Block commands; written with the commands.
